/*
 * Registers the weekly race's service, then starts it in a separate step, which looks up the
 * registration that Install has made.
 */
#include "world/globetrotter/globetrotter_module_installer.hpp"

#include "frame/services/services.hpp"
#include "world/globetrotter/impl/globetrotter_service.hpp"

namespace kelmora {

void GlobetrotterModuleInstaller::Install() {
    Services::Add<IGlobetrotterService>(std::make_shared<GlobetrotterService>());
}

void GlobetrotterModuleInstaller::Initialise() {
    Services::Get<IGlobetrotterService>()->Initialise();
}

} // namespace kelmora
