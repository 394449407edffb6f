#include "app/application.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/time/calendar.hpp"
#include "platform/install_folders.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"

#include <thread>

namespace kelmora {
namespace {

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
    if (SceneReference{options.FirstScene}.IsUnsafe()) {
        throw BadSetting(fmt::format("--scene: there is no scene \"{}\"; there are: {}", options.FirstScene,
                                     fmt::join(Scenes::Names(), ", ")));
    }
    Screen::SetWindowSize(options.Size.value_or(Screen::DEFAULT_SIZE));
    ProvideServices();
}

void Application::OpenFirstScene() {
    Scenes::Load({_options.FirstScene});
}

void Application::Quit() {
    _engine.NotifyQuit();
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_QUIT;
    // Work that has just ended needs one more frame for its result, which may start further work.
    for (bool isBusy = true; isBusy && std::chrono::steady_clock::now() < deadline;) {
        isBusy = PendingWork::Exists();
        if (isBusy) {
            std::this_thread::sleep_for(QUIT_FRAME);
        }
        _engine.Step(QUIT_FRAME.count());
        isBusy = isBusy || PendingWork::Exists();
    }
}

/// Everything that the game reaches through `Platform::Get`.
void Application::ProvideServices() {
    Platform::Provide<SettingsStore>(std::make_shared<SettingsStore>(_home.SettingsFile()));
}

} // namespace kelmora
