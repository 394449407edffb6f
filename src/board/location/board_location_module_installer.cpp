/*
 * Registers the board location service and initializes it in a separate step. `Install` must run
 * first, since `Initialise` fetches what it registered.
 */
#include "board/location/board_location_module_installer.hpp"

#include "board/location/impl/board_location_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void BoardLocationModuleInstaller::Install() {
    Services::Add<IBoardLocationService>(std::make_shared<BoardLocationService>());
}

void BoardLocationModuleInstaller::Initialise() {
    Services::Get<IBoardLocationService>()->Initialize();
}

} // namespace kelmora
