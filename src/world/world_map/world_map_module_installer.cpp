/*
 * Registers one shared `WorldMapService` under its interface; its handlers stay empty until
 * `Initialise` is called.
 */
#include "world/world_map/world_map_module_installer.hpp"

#include "frame/services/services.hpp"
#include "world/world_map/impl/world_map_service.hpp"

namespace kelmora {

void WorldMapModuleInstaller::Install() {
    Services::Add<IWorldMapService>(std::make_shared<WorldMapService>());
}

} // namespace kelmora
