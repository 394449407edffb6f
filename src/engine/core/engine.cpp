#include "engine/core/engine.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/impl/scene_tree.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tasks/worker.hpp"
#include "engine/time/time.hpp"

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

/// Seconds between two givings back of the heap's free pages.
constexpr double HEAP_TRIM_SECONDS = 10;
/// How long after a call to `GiveBackFreePagesSoon`, so that what is freed along with it goes too, and a popup's
/// showing is over.
constexpr double TRIM_SOON_SECONDS = 1;

/// Pictures are decoded into buffers of megabytes that live until they are uploaded. By default the allocator raises
/// its threshold for mapping a block of its own to the largest block freed so far, after which such buffers are taken
/// from its heaps and their pages are kept when they are freed: some 55 MB on the board. A fixed threshold gives every
/// large buffer back as it goes. It also fixes the threshold above which the top of a heap is given back at its small
/// default, so that the buffers of every frame would grow and shrink the heap, at some 5 ms a frame: that one is
/// raised.
///
/// Workers load and decode into what the main thread keeps and frees, and by default each thread takes a heap of its
/// own, whose holes the others never fill: over a long game those heaps only grew, by some 10 MB in 900 turns, while
/// what the game held stayed level. All threads share one heap; no frame was seen to be slower for it.
void TuneHeap() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1024 * 1024;
    constexpr int KEPT_TOP = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP);
    mallopt(M_ARENA_MAX, 1);
#endif
}

/// The allocator gives pages back only from the top of its heap, and what a turn frees is mostly small and scattered
/// among what stays, so that the free pages in between would stay resident. Giving them back takes about a millisecond.
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)) {
    if (current) {
        throw std::logic_error("An engine is running already.");
    }
    current = this;
    TuneHeap();
    Random::Seed(_settings.Seed ? *_settings.Seed : FreshSeed());
    Time::Restart(_settings.SteppedClockStart);
    _nextTrim = Time::Real() + HEAP_TRIM_SECONDS;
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

void Engine::HoldDeferrableWork(int frames) {
    _deferrableHeldThrough = std::max(_deferrableHeldThrough, Time::FrameCount() + frames - 1);
}

bool Engine::IsDeferrableWorkHeld() const {
    return Time::FrameCount() <= _deferrableHeldThrough;
}

void Engine::Idle() {
    Guarded([this] { BetweenFrames.Raise(); });
    if (_isGivingBackSoon.exchange(false)) {
        _nextTrim = std::min(_nextTrim, Time::Real() + TRIM_SOON_SECONDS);
    }
    if (Time::Real() >= _nextTrim) {
        _nextTrim = Time::Real() + HEAP_TRIM_SECONDS;
        GiveBackFreePages();
        ++_freePagesGivenBack;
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
