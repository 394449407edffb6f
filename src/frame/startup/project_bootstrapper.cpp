#include "frame/startup/project_bootstrapper.hpp"

#include "frame/core/core_module_installer.hpp"
#include "frame/device/device_module_installer.hpp"
#include "frame/haptics/haptic_module_installer.hpp"
#include "frame/scenarios/scenarios_module_installer.hpp"
#include "frame/services/services.hpp"
#include "frame/settings/settings_module_installer.hpp"
#include "frame/views/view_installer.hpp"
#include "ui/popups/popup_module_installer.hpp"

namespace kelmora {

namespace {

/// Each step registers its module's services. None may use a service of a later step.
Task<> InstallModules() {
    CoreModuleInstaller::Install();
    DeviceModuleInstaller::Install();
    HapticModuleInstaller::Install();
    ScenariosModuleInstaller::Install();
    SettingsModuleInstaller::Install();
    co_await ViewInstaller::InstallAsync();
    co_await PopupModuleInstaller::InstallAsync();
}

/// All services exist by now. A step that is not awaited may leave work running.
Task<> InitialiseModules() {
    HapticModuleInstaller::Initialise();
    co_await ViewInstaller::InitialiseAsync();
    DeviceModuleInstaller::Initialize();
    SettingsModuleInstaller::Initialize();
}

} // namespace

Task<> ProjectBootstrapper::BootstrapAsync() {
    if (Services::GlobalServiceCount() != 0) {
        throw std::logic_error("Project already bootstrapped");
    }
    CoreModuleInstaller::SetDefaultProjectSettings();
    co_await InstallModules();
    co_await InitialiseModules();
}

} // namespace kelmora
