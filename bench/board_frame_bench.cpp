/*
 * Times a drawn frame of the "Benchmark" scene under a fixed load of tweens and judges it against
 * a yardstick, one full-window picture blended and finished in the same window. BoardFrame loads
 * the scene, StartTweens sets it moving, and after some warm-up frames each iteration measures a
 * yardstick, then a frame. Medians, the highest draw call count and a budget verdict end up in the
 * benchmark's counters and label.
 */
#include "engine/core/engine.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/window/window.hpp"
#include "platform/install_folders.hpp"

#include <benchmark/benchmark.h>

namespace kelmora {
namespace {

constexpr int TWEENS = 700;
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 600;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

// The frame budget is a ratio, so it scales with the machine: with a yardstick of 0.5 ms, a frame
// may take 8 ms. The update's limit is in plain milliseconds.
constexpr double MOST_YARDSTICKS = 16;
constexpr int MOST_DRAW_CALLS = 60;
constexpr double MOST_UPDATE_MS = 0.5;

// Endless, so that no tween ends and lightens the load partway through the measured frames.
void KeepSwinging(const Tween& tween) {
    tween.Loops(Tween::ENDLESS, LoopType::Yoyo);
}

/// The camera pans, the pawn hops, the HUD's pictures pulse, and some of the tiles bounce and glow.
void StartTweens(int bouncingTiles) {
    KeepSwinging(Tween::MoveZ(Scenes::Find("Camera"), -16, 3));
    KeepSwinging(Tween::MoveY(Scenes::Find("Pawn"), 1.2f, 0.3f));
    for (int i = 0; i < bouncingTiles; ++i) {
        const Ref<Node> tile = Scenes::Find("Tiles")->Child(i);
        // Each tile swings 0.01 s slower than the one before, from 0.3 s up to 0.69 s for the
        // fortieth, so they drift out of step.
        KeepSwinging(Tween::MoveY(tile, 0.3f, 0.3f + i * 0.01f));
        KeepSwinging(Tween::Property(tile->Get<MeshRenderer>(), &MeshRenderer::Emission, &MeshRenderer::SetEmission,
                                     Color::White() * 0.5f, 0.5f));
    }
    for (const Ref<Node>& item : Scenes::Find("Hud")->Children()) {
        KeepSwinging(Tween::Scale(item->Find("Picture"), 1.15f, 0.4f));
    }
    // Tops up to the same total whatever the number of bouncing tiles, so runs differ in what is
    // drawn, not in how many tweens run.
    while (Tween::Count() < TWEENS) {
        KeepSwinging(Tween::Move(Node::Create("Mover"), Vec3(1), 1));
    }
}

class Samples {
public:
    template <class Work>
    void Measure(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Reorders the samples in place; of 600 it gives the one at index 300. Throws when nothing was
    // measured.
    double Median() {
        std::ranges::sort(_ms);
        return _ms.at(_ms.size() / 2);
    }

private:
    std::vector<double> _ms;
};

/// Yardstick and board take turns, so that whatever else the machine does weighs on both alike.
void BoardFrame(benchmark::State& state) {
    Engine engine({.AssetFolder = InstallFolders::Assets(), .Seed = 1, .SteppedClockStart = UtcTime()});
    Window window({.Size = Screen::DEFAULT_SIZE, .IsOffscreen = true});
    Texture veil(Bitmap(Screen::DEFAULT_SIZE, {200, 100, 50, 128}));
    veil.SetFilter(FilterMode::Bilinear);
    Scenes::Load({"Benchmark"});
    StartTweens(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        engine.Step(FRAME_SECONDS);
        window.Present(Renderer::DrawFrame());
        engine.Idle();
    }
    window.Finish();

    Samples yardsticks;
    Samples updates;
    Samples frames;
    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        yardsticks.Measure([&] {
            window.PresentBlended(veil);
            window.Finish();
        });
        state.ResumeTiming();
        frames.Measure([&] {
            // Nested, so the update's time is also part of the frame's.
            updates.Measure([&] { engine.Step(FRAME_SECONDS); });
            window.Present(Renderer::DrawFrame());
            window.Finish();
        });
        // The worst frame counts here, whereas times are judged by their medians.
        drawCalls = std::max(drawCalls, Renderer::DrawCalls());
        // Outside frame_ms, though the benchmark's own time column includes it.
        engine.Idle();
    }

    const double ratio = frames.Median() / yardsticks.Median();
    state.counters = {{"yardstick_ms", yardsticks.Median()},
                      {"frame_ms", frames.Median()},
                      {"yardsticks", ratio},
                      {"update_ms", updates.Median()},
                      {"draw_calls", drawCalls}};
    const bool isMet = ratio <= MOST_YARDSTICKS && drawCalls <= MOST_DRAW_CALLS && updates.Median() <= MOST_UPDATE_MS;
    state.SetLabel(isMet ? "within budget" : "OVER BUDGET");
}

BENCHMARK(BoardFrame)
    ->ArgName("bouncing_tiles")
    ->Arg(3)
    ->Arg(40)
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelmora
