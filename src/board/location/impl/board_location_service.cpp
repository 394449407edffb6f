/*
 * Opens the location board's view through the view manager, and hands it a new, empty context on
 * each call.
 */
#include "board/location/impl/board_location_service.hpp"

#include "board/location/board_location_view_context.hpp"
#include "frame/services/services.hpp"
#include "frame/views/view_manager.hpp"

namespace kelmora {

void BoardLocationService::LoadView() {
    Services::Get<IViewManager>()->LoadView(ViewType::BoardLocation, std::make_shared<BoardLocationViewContext>());
}

} // namespace kelmora
