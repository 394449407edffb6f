#include "board/service/board_service.hpp"
#include "frame/views/view.hpp"
#include "player/progression/progression_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/world_map/world_map_popup_context.hpp"
#include "world/world_map/world_map_view_context.hpp"

namespace kelmora {

/// The view of a game that starts on the world map: it opens the map, and the board when that is closed.
class WorldMapView final : public View<WorldMapViewContext> {
    void OnContextSet(std::shared_ptr<WorldMapViewContext> /*context*/) override {}
    void OnHide() override {}

    void OnShow() override {
        const auto map = std::make_shared<WorldMapPopupContext>();
        map->CurrentLocationId = Services::Get<IProgressionService>()->Get()->AreaInfo.Id;
        map->OnClosed.Add([] { Services::Get<IBoardService>()->LoadBoardView(true, true); });
        Services::Get<IPopupManager>()->Show(map, false);
    }

    KELMORA_COMPONENT(WorldMapView)
};

} // namespace kelmora
