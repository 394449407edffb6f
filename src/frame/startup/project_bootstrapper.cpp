/*
 * Brings the app up in two stages: the modules first register their services, then they are
 * initialised, and at the end a device report goes to the analytics. The split lets a module's
 * initialisation use services of modules installed after it; the user module, for example, comes
 * early in the first stage but may ask for the store's services in the second. The service
 * registry doubles as the mark that startup has begun. An exception that reaches this sequence
 * ends it, and the later steps don't run.
 */
#include "frame/startup/project_bootstrapper.hpp"

#include "backend/analytics/analytics_module_installer.hpp"
#include "backend/analytics/analytics_service.hpp"
#include "backend/api/api_module_installer.hpp"
#include "backend/attribution/apps_flyer_installer.hpp"
#include "backend/experiments/experiments_module_installer.hpp"
#include "backend/notifications/notification_module_installer.hpp"
#include "board/location/board_location_module_installer.hpp"
#include "board/service/board_module_installer.hpp"
#include "content/assets/assets_module_installer.hpp"
#include "content/rendering3d/rendering3d_module_installer.hpp"
#include "content/themes/theme_module_installer.hpp"
#include "engine/time/time.hpp"
#include "frame/core/constants.hpp"
#include "frame/core/core_module_installer.hpp"
#include "frame/crash_reporting/sentry_installer.hpp"
#include "frame/dev_console/dev_console_installer.hpp"
#include "frame/device/device_module_installer.hpp"
#include "frame/device/device_service.hpp"
#include "frame/haptics/haptic_module_installer.hpp"
#include "frame/profiler/profiler_module_installer.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/scenarios/scenarios_module_installer.hpp"
#include "frame/services/services.hpp"
#include "frame/settings/settings_module_installer.hpp"
#include "frame/storage/storage_module_installer.hpp"
#include "frame/views/view_installer.hpp"
#include "player/goals/goals_module_installer.hpp"
#include "player/missions/missions_module_installer.hpp"
#include "player/progression/progression_module_installer.hpp"
#include "player/rewards/reward_module_installer.hpp"
#include "player/store/store_module_installer.hpp"
#include "player/upgrades/upgrades_module_installer.hpp"
#include "player/user/user_module_installer.hpp"
#include "quiz/quiz_module_installer.hpp"
#include "ui/popups/popup_module_installer.hpp"
#include "ui/ui_module_installer.hpp"
#include "world/areas/area_module_installer.hpp"
#include "world/co_explorers/co_explorer_module_installer.hpp"
#include "world/globetrotter/globetrotter_module_installer.hpp"
#include "world/onboarding/onboarding_module_installer.hpp"
#include "world/world_map/world_map_module_installer.hpp"

namespace kelmora {

namespace {

/// Each step registers its module's services. None may use a service of a later step.
Task<> InstallModules(float startTime) {
    // The order matters because an installer that asks for a service too early gets only a logged
    // warning and an empty result, which throws once it is used.
    CoreModuleInstaller::Install();
    ProfilerModuleInstaller::Install();
    // The profiler service must be registered by now, or this call throws and startup ends here.
    // The start time was taken earlier, before there was a profiler to give it to.
    Services::Get<INewProfilerService>()->StartProfile(Constants::Benchmarking::StartupProfileTagName, startTime);
    StorageModuleInstaller::Install();
    DeviceModuleInstaller::Install();
    APIModuleInstaller::Install();
    UserModuleInstaller::Install();
    ExperimentsModuleInstaller::Install();
    AnalyticsModuleInstaller::Install();
    HapticModuleInstaller::Install();
    NotificationModuleInstaller::Install();
    AssetsModuleInstaller::Install();
    ScenariosModuleInstaller::Install();
    ProgressionModuleInstaller::Install();
    Rendering3DModuleInstaller::Install();
    DevConsoleInstaller::Install();
    GoalsModuleInstaller::Install();
    SettingsModuleInstaller::Install();
    // The first point where this function can suspend. The scenario manager and the settings
    // service are registered as global by then, so a second bootstrap that is started during the
    // wait fails the check on the service count.
    co_await MissionsModuleInstaller::InstallAsync();
    co_await AppsFlyerInstaller::InstallAsync();
    SentryInstaller::Install();
    co_await ViewInstaller::InstallAsync();
    co_await PopupModuleInstaller::InstallAsync();
    co_await RewardModuleInstaller::InstallAsync();
    UpgradesModuleInstaller::Install();
    AreaModuleInstaller::Install();
    co_await UIModuleInstaller::InstallAsync();
    QuizModuleInstaller::Install();
    BoardModuleInstaller::Install();
    BoardLocationModuleInstaller::Install();
    WorldMapModuleInstaller::Install();
    CoExplorerModuleInstaller::Install();
    GlobetrotterModuleInstaller::Install();
    ThemeModuleInstaller::Install();
    StoreModuleInstaller::Install();
    OnboardingModuleInstaller::Install();
}

/// All services exist by now. A step that is not awaited may leave work running.
Task<> InitialiseModules() {
    AppsFlyerInstaller::Initialise();
    AnalyticsModuleInstaller::Initialise();
    HapticModuleInstaller::Initialise();
    NotificationModuleInstaller::Initialise();
    APIModuleInstaller::Initialise();
    // The awaited steps run one after another, not side by side, so their times add up: steps of 2
    // and 3 seconds hold back what follows by 5.
    co_await UserModuleInstaller::InitialiseAsync();
    co_await ProgressionModuleInstaller::InitialiseAsync();
    co_await ViewInstaller::InitialiseAsync();
    co_await AssetsModuleInstaller::InitialiseAsync();
    co_await AreaModuleInstaller::InitialiseAsync();
    co_await CoExplorerModuleInstaller::InitialiseAsync();
    co_await StorageModuleInstaller::InitializeAsync();
    co_await OnboardingModuleInstaller::InitialiseAsync();
    co_await QuizModuleInstaller::InitializeAsync();
    UpgradesModuleInstaller::Initialise();
    Rendering3DModuleInstaller::Initialise();
    UIModuleInstaller::Initialise();
    MissionsModuleInstaller::Initialise();
    GlobetrotterModuleInstaller::Initialise();
    DevConsoleInstaller::Initialise();
    StoreModuleInstaller::Initialise();
    DeviceModuleInstaller::Initialize();
    // Selects quality level 2, so a level that an earlier step has chosen is overwritten here.
    SettingsModuleInstaller::Initialize();
    ExperimentsModuleInstaller::Initialise();
    SentryInstaller::Initialise();
}

void SendStartupDeviceAnalytics() {
    // All three services are needed: an empty result throws at its first use, which is why this
    // has to run after the modules are installed.
    const auto analytics = Services::Get<IAnalyticsService>();
    const auto device = Services::Get<IDeviceService>();
    const auto profiler = Services::Get<INewProfilerService>();
    analytics->SetPermanentParameter("benchmark", Constants::Benchmarking::Name);
    analytics->SendDeviceInfo({
        .Device = device->Device(),
        .Os = device->Os(),
        .MemoryUsage = profiler->GetAverageMemoryUsage(),
        .MemoryReserved = profiler->GetAverageMemoryReserved(),
        .Graphics = device->Graphics(),
        .Processor = device->Processor(),
        .ScreenResolution = device->ScreenResolution(),
        .Dpi = device->Dpi(),
    });
}

} // namespace

Task<> ProjectBootstrapper::BootstrapAsync() {
    // Only global services count; local ones don't block a start. After a start that failed with a
    // global service already registered, another attempt is refused as well, until the registry
    // has been cleared.
    if (Services::GlobalServiceCount() != 0) {
        throw std::logic_error("Project already bootstrapped");
    }
    // Read before any other work, so that the startup profile can count the settings and the first
    // installers too.
    const auto startTime = static_cast<float>(Time::Real());
    // Comes before the installers, so that they already run under these settings.
    CoreModuleInstaller::SetDefaultProjectSettings();
    co_await InstallModules(startTime);
    co_await InitialiseModules();
    // An exception from here still fails the bootstrap, although both stages have completed.
    SendStartupDeviceAnalytics();
}

} // namespace kelmora
