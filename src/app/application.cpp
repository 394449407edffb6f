#include "app/application.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/time/calendar.hpp"
#include "frame/crash_reporting/sentry_service.hpp"
#include "platform/attribution/recording_attribution_sdk.hpp"
#include "platform/billing/simulated_billing_kit.hpp"
#include "platform/desktop/headless_desktop.hpp"
#include "platform/desktop/sdl_desktop.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/haptics/haptic_device.hpp"
#include "platform/http/curl_http_transport.hpp"
#include "platform/install_folders.hpp"
#include "platform/notifications/recording_notification_kit.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"

#include <thread>

namespace kelmora {
namespace {

/// How long a quit waits for requests that are still under way.
constexpr std::chrono::milliseconds LONGEST_QUIT{1500};
constexpr std::chrono::duration<double> QUIT_FRAME{0.005};

HomeFolder OpenHome(const Options& options) {
    try {
        return HomeFolder(options.Home.empty() ? HomeFolder::Default() : options.Home);
    } catch (const std::runtime_error& error) {
        throw BadSetting(fmt::format("--home: {}", error.what()));
    }
}

std::optional<UtcTime> SteppedClockStart(const Options& options, RunMode mode) {
    if (mode != RunMode::Driven) {
        return std::nullopt;
    }
    return FromUnixSeconds(options.NowUnixSeconds.value_or(std::time(nullptr)));
}

/// The scenes that can open a run.
std::vector<std::string> FirstScenes() {
    std::vector<std::string> names = Scenes::Names();
    std::erase_if(names, [](const std::string& name) { return SceneReference{name}.IsCompanion(); });
    return names;
}

std::shared_ptr<IDesktop> MakeDesktop(const std::filesystem::path& deviceFolder, bool hasWindow) {
    if (hasWindow) {
        return std::make_shared<SdlDesktop>();
    }
    return std::make_shared<HeadlessDesktop>(deviceFolder);
}

} // namespace

Application::Application(const Options& options, RunMode mode)
    : _options(options),
      _home(OpenHome(options)),
      _engine({
          .AssetFolder = InstallFolders::Assets(),
          .PersistentDataFolder = _home.DataFolder(),
          .Seed = options.Seed,
          .SteppedClockStart = SteppedClockStart(options, mode),
      }) {
    const SceneReference first{options.FirstScene};
    if (first.IsUnsafe()) {
        throw BadSetting(fmt::format("--scene: there is no scene \"{}\"; there are: {}", first.Name,
                                     fmt::join(FirstScenes(), ", ")));
    }
    if (first.IsCompanion()) {
        throw BadSetting(fmt::format("--scene: \"{}\" only opens beside another scene; there are: {}", first.Name,
                                     fmt::join(FirstScenes(), ", ")));
    }
    Screen::SetWindowSize(options.Size.value_or(Screen::DEFAULT_SIZE));
    _backend.emplace(options, _home);
    ProvideServices(mode);
}

void Application::OpenFirstScene() {
    Scenes::Load({_options.FirstScene});
}

void Application::Quit() {
    _engine.NotifyQuit();
    const auto start = std::chrono::steady_clock::now();
    // A job, such as a save, ends however busy the machine is; a request may never be answered.
    const auto isBusy = [start] {
        const auto now = std::chrono::steady_clock::now();
        return (PendingWork::Exists(PendingWork::Kind::Job) && now < start + PendingWork::LONGEST_JOB) ||
               (PendingWork::Exists() && now < start + LONGEST_QUIT);
    };
    // Work that has just ended needs one more frame for its result, which may start further work.
    for (bool wasBusy = true; wasBusy;) {
        wasBusy = isBusy();
        if (wasBusy) {
            std::this_thread::sleep_for(QUIT_FRAME);
        }
        _engine.Step(QUIT_FRAME.count());
        wasBusy = wasBusy || isBusy();
    }
}

/// Everything that the game reaches through `Platform::Get`.
void Application::ProvideServices(RunMode mode) {
    const std::filesystem::path device = _home.DeviceFolder();
    const bool hasWindow = mode == RunMode::Window;

    CrashReportOptions crashOptions;
    SentryOptions::Configure(crashOptions);
    Platform::Provide<ICrashReporter>(StartLinuxCrashReporter(device, crashOptions));

    Platform::Provide<AppInfo>(std::make_shared<AppInfo>(AppInfo{
        .Device = _options.Device,
        .Version = KELMORA_VERSION,
        .BuildGuid = KELMORA_BUILD_GUID,
        .DeviceId = LoadOrCreateDeviceId(device / "id"),
        .SiteRoot = _backend->SiteRoot(),
        .SigningKey = _backend->SigningKey(),
        .ClientMagic = _backend->ClientMagic(),
    }));
    Platform::Provide<IHttpTransport>(std::make_shared<CurlHttpTransport>());
    Platform::Provide<IAttributionSdk>(std::make_shared<RecordingAttributionSdk>(device));
    Platform::Provide<INotificationKit>(std::make_shared<RecordingNotificationKit>(device));
    Platform::Provide<IBillingKit>(std::make_shared<SimulatedBillingKit>(device));
    Platform::Provide<IDeviceFacts>(MakeLinuxDeviceFacts());
    Platform::Provide<IHapticDevice>(MakeLinuxHapticDevice(device, hasWindow));
    Platform::Provide<IDesktop>(MakeDesktop(device, hasWindow));
    Platform::Provide<SettingsStore>(std::make_shared<SettingsStore>(_home.SettingsFile()));
}

} // namespace kelmora
