/*
 * Copies what is on screen into plain data, which can then be searched or written as JSON. Now
 * takes texts and tap targets from the screen inspection, and AskGame adds the view and popups.
 * The searches and ToJson read only that copy, so a later frame needs a new Sight.
 */
#include "tools/drive/sight.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/input/screen_inspection.hpp"
#include "engine/json/json.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/views/view.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {
namespace {

/// Fills in `View` and `Popups`, which only the game's services know.
void AskGame(Sight& sight) {
    if (const Ref<ViewBase> view = Scenes::Find<ViewBase>()) {
        sight.View = EnumName(view->Type());
    }
    // Without a popup manager the list stays empty, which looks the same as no popup being open.
    if (Services::Has<IPopupManager>()) {
        for (const PopupType type : Services::Get<IPopupManager>()->ActivePopups()) {
            sight.Popups.push_back(EnumName(type));
        }
    }
}

template <class T>
void WriteMember(JsonWriter& writer, std::string_view key, const T& value) {
    writer.Key(key);
    Codec<T>::Write(writer, value);
}

} // namespace

template <>
struct Codec<SeenButton> {
    static void Write(JsonWriter& writer, const SeenButton& button) {
        writer.BeginObject();
        WriteMember(writer, "name", button.Name);
        WriteMember(writer, "label", button.Label);
        WriteMember(writer, "x", button.Position.x);
        WriteMember(writer, "y", button.Position.y);
        writer.EndObject();
    }
};

Sight Sight::Now() {
    ScreenContents contents = InspectScreen();
    Sight sight{.Texts = std::move(contents.Texts)};
    for (const TapTarget& target : contents.TapTargets) {
        // Floor rounds down to a whole pixel, so 10.7 becomes 10 and -0.5 becomes -1, not 0.
        sight.Buttons.push_back({target.Name, target.Label, glm::floor(Screen::ToWindow(target.Point))});
    }
    AskGame(sight);
    return sight;
}

bool Sight::HasText(std::string_view part) const {
    // An empty part matches as soon as there is one text.
    return std::ranges::any_of(Texts, [&](const std::string& text) { return text.find(part) != text.npos; });
}

bool Sight::HasPopup(std::string_view name) const {
    return std::ranges::count(Popups, name) > 0;
}

const SeenButton* Sight::FindButton(std::string_view nameOrLabel) const {
    // A name anywhere in the list wins over an earlier button's label; among equals the first is
    // taken. The pointer leads into Buttons, so it must not outlive this Sight or a change to that
    // list.
    auto found = std::ranges::find(Buttons, nameOrLabel, &SeenButton::Name);
    if (found == Buttons.end()) {
        found = std::ranges::find(Buttons, nameOrLabel, &SeenButton::Label);
    }
    return found == Buttons.end() ? nullptr : &*found;
}

std::string Sight::ToJson() const {
    JsonWriter writer;
    writer.BeginObject();
    WriteMember(writer, "view", View);
    WriteMember(writer, "popups", Popups);
    WriteMember(writer, "texts", Texts);
    WriteMember(writer, "buttons", Buttons);
    WriteMember(writer, "errors", Errors);
    writer.EndObject();
    return writer.Result();
}

} // namespace kelmora
