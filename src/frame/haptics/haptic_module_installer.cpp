/*
 * Registers the haptic service under its interface and initialises it through that registration,
 * so `Install` has to run before `Initialise`.
 */
#include "frame/haptics/haptic_module_installer.hpp"

#include "frame/haptics/impl/haptic_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void HapticModuleInstaller::Install() {
    Services::Add<IHapticService>(std::make_shared<HapticService>());
}

void HapticModuleInstaller::Initialise() {
    Services::Get<IHapticService>()->Initialise();
}

} // namespace kelmora
