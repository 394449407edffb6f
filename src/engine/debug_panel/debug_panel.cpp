/*
 * Remembers the option containers with their owners and builds a new view from them at each
 * opening. The public functions forward to the DebugPanelHost that Engine::System returns, whose
 * constructor also hooks up F12. An open view works on its own copy of the entries, so a change to
 * the list shows only after another Show.
 */
#include "engine/debug_panel/debug_panel.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/debug_panel/impl/debug_panel_view.hpp"
#include "engine/input/input.hpp"

namespace kelmora {

namespace {

class DebugPanelHost final : public Object {
public:
    DebugPanelHost() {
        Input::KeyPressed().Add(this, [this](Key key) {
            if (key == Key::F12) {
                _view ? Hide() : Show();
            }
        });
    }

    void Add(std::shared_ptr<OptionContainer> container, Lifetime owner) {
        // An open panel is not rebuilt here: the new options appear the next time it is shown.
        _entries.push_back({std::move(container), std::move(owner)});
    }

    void Remove(const std::shared_ptr<OptionContainer>& container) {
        // Matches by identity, so a container that was added twice loses both entries.
        std::erase_if(_entries, [&](const Entry& entry) { return entry.Container == container; });
        if (_view) {
            Show();
        }
    }

    void Show() {
        // Closing first means that there is never more than one view, and lets Show serve as a
        // rebuild.
        Hide();
        // Entries of ended owners are dropped only here, so until the next opening the list may
        // still hold them.
        std::erase_if(_entries, [](const Entry& entry) { return entry.Owner.HasEnded(); });
        _view = Resources().Get<Template>("debug/panel")->Instantiate<DebugPanelView>();
        _view->GetNode().KeepAcrossScenes();
        _view->Fill(_entries);
    }

    void Tell(std::string message) {
        if (_view) {
            _view->Tell(std::move(message));
        }
    }

    void Hide() {
        // `_view` is emptied before the view is touched, so a call that comes back in during the
        // teardown finds the panel closed.
        if (const auto view = std::exchange(_view, nullptr)) {
            view->SetActive(false);
            view->GetNode().Destroy();
        }
    }

private:
    using Entry = DebugPanelView::Source;

    std::vector<Entry> _entries;
    Ref<DebugPanelView> _view;
};

} // namespace

void DebugPanel::AddOptionContainer(std::shared_ptr<OptionContainer> container, Lifetime owner) {
    Engine::System<DebugPanelHost>().Add(std::move(container), std::move(owner));
}

void DebugPanel::RemoveOptionContainer(const std::shared_ptr<OptionContainer>& container) {
    Engine::System<DebugPanelHost>().Remove(container);
}

void DebugPanel::Show() {
    Engine::System<DebugPanelHost>().Show();
}

void DebugPanel::Hide() {
    Engine::System<DebugPanelHost>().Hide();
}

void DebugPanel::Tell(std::string message) {
    Engine::System<DebugPanelHost>().Tell(std::move(message));
}

} // namespace kelmora
