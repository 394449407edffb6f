#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "tests/support/turn_test.hpp"
#include "ui/popups/popup.hpp"

#include <set>

namespace kelmora {
namespace {

class PopupReadierTest : public TurnTest {
protected:
    static const Node& NodeOf(PopupType type) {
        for (const Ref<PopupBase>& popup : Scenes::FindAll<PopupBase>(Inactive::Include)) {
            if (popup->Type() == type) {
                return popup->GetNode();
            }
        }
        throw std::invalid_argument("no such popup");
    }

    /// And a moment longer, for the HUD to take taps again.
    void WaitForBoard() {
        Game().WaitToSee([](const Sight& sight) { return sight.Popups.empty() && sight.HasButton("RollButton"); });
        Game().Wait(1);
    }

    /// What the images of active nodes show.
    static std::set<const Texture*> PicturesOnScreen() {
        std::set<const Texture*> shown;
        for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
            if (image->GetSprite()) {
                shown.insert(image->GetSprite()->GetTexture().get());
            }
        }
        for (const Ref<RawImage>& image : Scenes::FindAll<RawImage>()) {
            shown.insert(image->GetTexture().get());
        }
        return shown;
    }
};

// A popup that was shown before lets its pictures go once the board is alone again, and the press on its button
// readies them again before the click shows it.
TEST_F(PopupReadierTest, TheHudsButtonsReadyThePopupsThatLetTheirPicturesGo) {
    StartOnBoard();
    Game().OpenWindow();
    const std::pair<std::string_view, PopupType> buttons[] = {{"WorldButton", PopupType::WorldMap},
                                                              {"DailyMissionWidget", PopupType::DailyMission},
                                                              {"GlobetrotterWidget", PopupType::Zevuvadedovi},
                                                              {"PlayerInfo", PopupType::UserProfile}};
    for (const auto& [button, type] : buttons) {
        SCOPED_TRACE(EnumName(type));
        Game().TapButton(button);
        WaitForPopup(EnumName(type));
        Game().Wait(1);
        Game().Frames(1);
        const auto pictures = PicturesShownBy(NodeOf(type));
        // What was drawn a moment ago may be kept a while; the board draws now and then meanwhile, which sweeps.
        Game().TapButton("CloseButton");
        WaitForBoard();
        for (double waited = 0; waited < PictureUse::UNUSED_PATIENCE + 1; ++waited) {
            Game().Wait(1);
            Game().Frames(1);
        }
        const std::set<const Texture*> shown = PicturesOnScreen();
        for (const auto& picture : pictures) {
            EXPECT_TRUE(shown.contains(picture.get()) || !picture->IsLoaded())
                << EnumName(type) << " keeps '" << picture->Key() << "'";
        }

        // Nothing is drawn between the tap and this look. Pictures that come with the data of this showing, such as
        // the rivals' faces, are not known before it.
        Game().TapButton(button);
        WaitForPopup(EnumName(type));
        auto again = PicturesShownBy(NodeOf(type));
        std::erase_if(again, [&](const auto& picture) { return std::ranges::count(pictures, picture) == 0; });
        EXPECT_FALSE(again.empty());
        ExpectReadied(again);
        Game().Wait(1);
        Game().TapButton("CloseButton");
        WaitForBoard();
    }
}

} // namespace
} // namespace kelmora
