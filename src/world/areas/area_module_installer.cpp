/*
 * Registers the area service and starts its loading; Install has to run first, because
 * InitialiseAsync looks the service up.
 */
#include "world/areas/area_module_installer.hpp"

#include "frame/services/services.hpp"
#include "world/areas/impl/area_service.hpp"

namespace kelmora {

void AreaModuleInstaller::Install() {
    Services::Add<IAreaService>(std::make_shared<AreaService>());
}

Task<> AreaModuleInstaller::InitialiseAsync() {
    return Services::Get<IAreaService>()->InitialiseAsync();
}

} // namespace kelmora
