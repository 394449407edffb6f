/*
 * Passes set-up, clean-up and the store context on to the ticket and landmark controls, and opens
 * the world map from its own button. The owner has to call `Initialise` and `CleanUp`, whereas the
 * world button's handlers come and go with the component's enabled state.
 */
#include "board/hud/home_bottom_bar.hpp"

#include "board/hud/ticket_controller.hpp"
#include "board/hud/upgrade_button.hpp"
#include "board/service/saved_stats.hpp"
#include "engine/ui/button.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "player/store/store_entry_point.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/world_map/world_map_popup_context.hpp"

namespace kelmora {

void HomeBottomBar::Initialise() {
    _ticketController->Initialize();
    _upgradeButton->Initialize();
}

void HomeBottomBar::CleanUp() {
    _ticketController->CleanUp();
    _upgradeButton->CleanUp();
}

void HomeBottomBar::SetStoreEntryPointContext(const StoreEntryPointContext& context) {
    _ticketController->SetStoreEntryPointContext(context);
}

void HomeBottomBar::OnEnable() {
    // The map is readied from the press, so that its showing at the click finds its pictures and its land placed.
    _worldButton->Pressed.Add(this, [] { Services::Get<IPopupManager>()->Prepare(PopupType::WorldMap); });
    _worldButton->Clicked.Add(this, &HomeBottomBar::WorldButtonClicked);
}

void HomeBottomBar::OnDisable() {
    // The press handler is a lambda, which can't be named again for `Remove`, so it is taken off
    // by its owner.
    _worldButton->Pressed.RemoveAll(this);
    _worldButton->Clicked.Remove(this, &HomeBottomBar::WorldButtonClicked);
}

void HomeBottomBar::WorldButtonClicked() {
    // A click that the limiter refuses is dropped, and no map opens.
    if (Services::Get<IInteractionLimiter>()->TryInteract()) {
        const auto map = std::make_shared<WorldMapPopupContext>();
        map->CurrentLocationId = SavedStats::Record()->AreaInfo.Id;
        Services::Get<IPopupManager>()->Show(map, false);
    }
}

} // namespace kelmora
