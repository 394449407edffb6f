#include "engine/core/engine.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/impl/scene_tree.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tasks/worker.hpp"

#include <atomic>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kelmora {
namespace {

std::atomic<Engine*> current;

uint64_t FreshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

/// Pictures are decoded into buffers of megabytes that live until they are uploaded. By default the allocator raises
/// its threshold for mapping a block of its own to the largest block freed so far, after which such buffers are taken
/// from its heaps and their pages are kept when they are freed: some 55 MB on the board. A fixed threshold gives every
/// large buffer back as it goes. It also fixes the threshold above which the top of a heap is given back at its small
/// default, so that the buffers of every frame would grow and shrink the heap, at some 5 ms a frame: that one is
/// raised.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1024 * 1024;
    constexpr int KEPT_TOP = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP);
#endif
}

} // namespace

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)) {
    if (current) {
        throw std::logic_error("An engine is running already.");
    }
    current = this;
    KeepLargeBlocksApart();
    Random::Seed(_settings.Seed ? *_settings.Seed : FreshSeed());
    Time::Restart(_settings.SteppedClockStart);
    MainThread::Adopt();
    Schedule(FramePhase::PostedWork, {}, MainThread::RunPosted);
    System<SceneTree>();
}

Engine::~Engine() {
    Guarded([this] { ShuttingDown.Raise(); });
    System<Worker>().Join();
    System<SceneTree>().DestroyEverything();
    Guarded([this] { ScenesEnded.Raise(); });

    // What a task or a system lets go of may start another task or revive a system, hence the loop.
    do {
        MainThread::DiscardPosted();
        detail::TaskCore::StopAll();
        if (!_systems.empty()) {
            const std::unique_ptr<Object> system = std::move(_systems.back());
            _systems.pop_back();
            std::ranges::replace(_systemsBySlot, system.get(), nullptr);
        }
    } while (!_systems.empty());
    detail::TaskCore::StopAll();
    MainThread::DiscardPosted();
    current = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = current;
    if (!engine) {
        ThrowMissing("Engine");
    }
    return *engine;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Schedule(FramePhase phase, Lifetime owner, std::function<void()> work) {
    _phases.at(static_cast<size_t>(phase)).Add(std::move(owner), [work = std::move(work)] { Guarded(work); });
}

void Engine::Step(double realSeconds) {
    Time::BeginFrame(realSeconds);
    for (const Signal<>& phase : _phases) {
        phase.Raise();
    }
}

void Engine::NotifyFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        System<SceneTree>().SendFocus(hasFocus);
    }
}

void Engine::NotifyLowMemory() {
    System<SceneTree>().SendLowMemory();
    Guarded([this] { LowMemory.Raise(); });
}

void Engine::NotifyQuit() {
    if (!std::exchange(_wasQuitNotified, true)) {
        System<SceneTree>().SendQuit();
    }
}

size_t Engine::NewSystemSlot() {
    static std::atomic<size_t> count;
    return count++;
}

Object& Engine::AddSystem(size_t slot, std::unique_ptr<Object> system) {
    _systemsBySlot.resize(std::max(_systemsBySlot.size(), slot + 1));
    _systemsBySlot[slot] = system.get();
    return *_systems.emplace_back(std::move(system));
}

} // namespace kelmora
