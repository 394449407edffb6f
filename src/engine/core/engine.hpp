#pragma once

#include "engine/core/signal.hpp"
#include "engine/time/time.hpp"

#include <atomic>
#include <filesystem>
#include <optional>

namespace kelmora {

/// The steps of one frame, in order. Drawing is not among them: whoever owns the window draws after `Engine::Step`.
enum class FramePhase {
    PostedWork, ///< results of workers and requests
    Input,
    Update, ///< components start, then update
    Timers, ///< timed calls and waits
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    EndOfFrame,
    Destruction,
};

struct EngineSettings {
    /// The built assets; none when empty.
    std::filesystem::path AssetFolder;
    std::filesystem::path PersistentDataFolder;
    /// Without one, every run differs.
    std::optional<uint64_t> Seed;
    /// When set, all clocks move only by `Engine::Step`, and UTC starts here.
    std::optional<UtcTime> SteppedClockStart;
};

/// Runs the frames and owns the engine's systems. One exists at a time, on the main thread; game code reaches what it
/// holds through the plain functions of `Time`, `Wait`, `Scenes`, `Resources` and the like.
class Engine final {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Joins the workers, destroys the scenes, ends every task, and then drops the systems, newest first.
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();
    static bool Exists();

    const EngineSettings& Settings() const { return _settings; }

    /// The engine's one `T`, an `Object` made on first use. A system that works each frame calls `Schedule` in its
    /// constructor, so that there is no list of systems. One array look-up.
    template <class T>
    static T& System() {
        static const size_t slot = NewSystemSlot();
        Engine& engine = Current();
        Object* system = engine.FindSystem(slot);
        return static_cast<T&>(system ? *system : engine.AddSystem(slot, std::make_unique<T>()));
    }

    /// Calls `work` in that phase of every frame while `owner` lives. An error ends only that call.
    void Schedule(FramePhase phase, Lifetime owner, std::function<void()> work);

    /// Runs one frame, `realSeconds` after the one before.
    void Step(double realSeconds);
    /// Does what waits for the time between frames, so that no frame pays for it: raises `BetweenFrames`, and gives the
    /// heap's free pages back when that is due, which takes about a millisecond. Whoever runs the frames calls it once
    /// a frame is presented, or after a frame that is not drawn.
    void Idle();

    /// Asks the program to end after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    /// Notices from the device, which reach every enabled component. Focus is passed on only when it changes, and the
    /// quit only once.
    void NotifyFocus(bool hasFocus);
    void NotifyLowMemory();
    void NotifyQuit();
    bool HasFocus() const { return _hasFocus; }

    /// Has the heap's free pages given back by `Idle` a second after such a call, as they are every ten seconds anyway:
    /// for what has just let much go, such as pictures that are unloaded, or uploaded and so no longer held decoded,
    /// whose freed pages would stay resident until then. The one way to have them given back. Any thread.
    void GiveBackFreePagesSoon() { _isGivingBackSoon = true; }
    /// How often that has been done.
    int64_t FreePagesGivenBack() const { return _freePagesGivenBack; }

    /// Keeps work that can wait unseen out of this frame and the `frames` - 1 after it, for frames that have enough of
    /// their own to do, such as those that show a popup and draw much of it for the first time. What waits so: a large
    /// picture's new copy on the device, and a batch of the world placed anew to shrink its room. Main thread.
    void HoldDeferrableWork(int frames);
    /// Whether this frame is so held.
    bool IsDeferrableWorkHeld() const;

    /// For listeners that are no components.
    Signal<> LowMemory;
    /// Raised by `Idle`, for work that would make a frame late, such as deleting what the graphics library holds.
    Signal<> BetweenFrames;
    /// Raised first thing in the destructor's run, while everything still works.
    Signal<> ShuttingDown;
    /// Raised next, once the last component is gone, and before tasks and systems end.
    Signal<> ScenesEnded;

private:
    static constexpr size_t PHASE_COUNT = static_cast<size_t>(FramePhase::Destruction) + 1;

    static size_t NewSystemSlot();
    Object* FindSystem(size_t slot) const { return slot < _systemsBySlot.size() ? _systemsBySlot[slot] : nullptr; }
    Object& AddSystem(size_t slot, std::unique_ptr<Object> system);

    EngineSettings _settings;
    std::vector<std::unique_ptr<Object>> _systems;
    std::vector<Object*> _systemsBySlot;
    std::array<Signal<>, PHASE_COUNT> _phases;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
    bool _wasQuitNotified = false;
    std::atomic<bool> _isGivingBackSoon = false;
    double _nextTrim = 0;
    int64_t _freePagesGivenBack = 0;
    /// The last frame in which deferrable work waits.
    int64_t _deferrableHeldThrough = -1;
};

} // namespace kelmora
