/*
 * Drives an engine frame by frame on a stepped clock, so that a test decides when time passes.
 * Running for a time, drawing and waiting for a condition all come down to `RunFrames`, which
 * waits for pending work before it steps. The constructor and a restart share `RestartEngine`, so
 * both use the same folders, seed and settings file. `_engine` is the last member and so is
 * destroyed before the folder and the log capture.
 */
#include "tests/support/engine_test.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/time/calendar.hpp"
#include "platform/install_folders.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"

namespace kelmora {
namespace {

class SingleFile final : public IAssetSource {
public:
    SingleFile(std::string path, std::string bytes) : _path(std::move(path)), _bytes(std::move(bytes)) {}

    std::vector<std::string> Paths() const override { return {_path}; }
    // The path is ignored, as `Paths` lists just the one file.
    std::string Read(const std::string&) const override { return _bytes; }

private:
    std::string _path;
    std::string _bytes;
};

} // namespace

EngineTest::EngineTest() {
    RestartEngine();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        PendingWork::WaitForAll(std::chrono::seconds(5));
        _engine->Step(FRAME_SECONDS);
        _engine->Idle();
    }
}

void EngineTest::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds / FRAME_SECONDS));
}

void EngineTest::DrawFor(double seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / FRAME_SECONDS); ++frame) {
        RunFrames();
        Renderer::DrawFrame();
    }
}

void EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadline = Time::Real() + limitSeconds;
    // Checked before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (Time::Real() > deadline) {
            throw std::runtime_error("What the test waited for did not happen.");
        }
        RunFrames();
    }
}

void EngineTest::AddAsset(std::string path, std::string bytes) {
    Resources().Mount(std::make_shared<SingleFile>(std::move(path), std::move(bytes)));
}

Ref<Node> EngineTest::Build(std::string_view json, const Ref<Node>& parent) {
    return Template(JsonValue::Parse(json), Resources()).Instantiate(parent);
}

void EngineTest::RestartEngine() {
    // Read before `emplace` ends the old engine, so that the clock goes on over a restart; the
    // constructor's call finds no engine and takes the fixed start.
    const UtcTime now = _engine ? Time::UtcNow() : FromUnixSeconds(START_UNIX_SECONDS);
    std::filesystem::create_directories(Home.Path() / "data");
    _engine.emplace(EngineSettings{
        .AssetFolder = InstallFolders::Assets(),
        .PersistentDataFolder = Home.Path() / "data",
        .Seed = 1,
        .SteppedClockStart = now,
    });
    Platform::Provide<SettingsStore>(std::make_shared<SettingsStore>(Home.Path() / "settings.json"));
    // The process's, which a test before may have set; a canvas sets it again.
    Texture::SetScreenDensity(0);
}

} // namespace kelmora
