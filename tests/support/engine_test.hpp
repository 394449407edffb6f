#pragma once

#include "engine/core/engine.hpp"
#include "engine/scene/template.hpp"
#include "platform/temporary_folder.hpp"
#include "tests/support/log_capture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelmora {

/// A seeded engine on a stepped clock, with the built assets, a settings store and an empty data folder, but no scene
/// and no game. An unhandled error that the test does not take from `Logged` fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    /// Monday 2025-01-06, 12:00 UTC.
    static constexpr int64_t START_UNIX_SECONDS = 1736164800;

    EngineTest();

    /// Each frame first waits for workers and requests.
    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Runs and draws frames, for a test with a window.
    void DrawFor(double seconds);
    /// Throws when the condition still does not hold after that much time.
    void RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// Runs frames until the task is done, and gives its result.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Adds a built file, such as "scenes/A.scene.json", for this test alone.
    void AddAsset(std::string path, std::string bytes);
    /// Makes nodes from a template's JSON.
    Ref<Node> Build(std::string_view json, const Ref<Node>& parent = {});

    /// Ends the engine and starts a new one on the same folders.
    void RestartEngine();

    LogCapture Logged;
    TemporaryFolder Home;

private:
    std::optional<Engine> _engine;
};

} // namespace kelmora
