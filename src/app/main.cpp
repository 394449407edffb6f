#include "app/application.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/window/window.hpp"
#include "platform/quit_signals.hpp"

#include <thread>

namespace kelmora {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration FrameLength() {
    return Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate();
}

void RunFrames(Window& window) {
    Engine& engine = Engine::Current();
    Clock::time_point due = Clock::now();
    Clock::time_point lastStart = due - FrameLength();
    while (!engine.IsQuitRequested() && !QuitSignals::WasReceived()) {
        const Clock::time_point start = Clock::now();
        window.PumpEvents();
        engine.Step(std::chrono::duration<double>(start - std::exchange(lastStart, start)).count());
        if (window.IsMinimised()) {
            // In the background above all, what goes must leave the device.
            Renderer::KeepHouse();
        } else {
            window.Present(Renderer::DrawFrame());
        }
        engine.Idle();
        // A late frame is not made up for.
        due = std::max(due + FrameLength(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Play(const Options& options) {
    Application application(options, RunMode::Window);
    Window window({.Title = "Kelmora", .Size = options.Size});
    application.OpenFirstScene();
    RunFrames(window);
    application.Quit();
}

} // namespace
} // namespace kelmora

int main(int argc, char** argv) {
    return kelmora::RunProgram(kelmora::RunMode::Window, std::span(argv, argc), kelmora::Play);
}
