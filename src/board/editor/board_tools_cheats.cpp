#include "board/editor/board_layout.hpp"
#include "engine/debug_panel/debug_panel.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/logging/logger.hpp"
#include "player/upgrades/upgrade_controller.hpp"

namespace kelmora {

/// Plays the reveal of one listed landmark after another, at each press of U.
class BoardToolsCheats final : public Component {
    void OnStart() override {
        FindUpgradesOnScene();
        const auto actions = std::make_shared<OptionContainer>(BoardLayout::PREVIEW_CATEGORY);
        actions->AddButton("Find Upgrades On Scene", [this] { FindUpgradesOnScene(); });
        DebugPanel::AddOptionContainer(actions, this);
    }

    void OnEnable() override { Input::KeyPressed().Add(this, &BoardToolsCheats::OnKey); }
    void OnDisable() override { Input::KeyPressed().Remove(this, &BoardToolsCheats::OnKey); }

    /// Adds to the list, so that the reveals can be seen once more.
    void FindUpgradesOnScene() {
        if (const Ref<Node> root = Scenes::Find(BoardLayout::UPGRADES_ROOT)) {
            std::ranges::copy(root->GetAllInChildren<UpgradeController>(), std::back_inserter(_upgrades));
        }
    }

    void OnKey(Key key) {
        if (key == Key::U && index < std::ssize(_upgrades)) {
            Logger().Info("{}", index);
            _upgrades[index++]->Show();
        }
    }

    std::vector<Ref<UpgradeController>> _upgrades;
    int index = 0;
    KELMORA_COMPONENT(BoardToolsCheats)
};

} // namespace kelmora
