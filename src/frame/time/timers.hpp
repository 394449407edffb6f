#pragma once

#include "engine/tasks/task.hpp"

#include <functional>
#include <stop_token>

/// Held by value, each of these ends its pending call when its holder goes, so the action may capture the holder.
namespace kelmora {

/// Fires on the first tick after its time has run out, and then starts again; the overshoot is not carried over.
class Timer {
public:
    Timer(float duration, bool triggerImmediately, bool unscaledTime);

    /// Call once a frame.
    bool Tick();
    void Restart() { _timeLeft = _duration; }
    void Set(float duration, bool triggerImmediately);

private:
    float _duration = 0;
    float _timeLeft = 0;
    bool _unscaledTime;
};

/// Runs the first trigger's action once no trigger has come for the delay.
class TimerDebouncer final : public Object {
public:
    explicit TimerDebouncer(float delaySeconds) : _delay(delaySeconds) {}

    void Trigger(std::function<void()> action);

private:
    Task<> RunWhenQuiet(std::function<void()> action);

    float _delay;
    double _lastTriggerTime = 0;
    bool _isWaiting = false;
};

/// Lets something happen at most once per delay of game time.
class TimerRateLimiter final : public Object {
public:
    explicit TimerRateLimiter(float delaySeconds) : _delay(delaySeconds) {}

    /// Runs the action now if it may. Triggers within the delay collapse into one call of the newest, at its end.
    void Trigger(std::function<void()> action);
    /// Takes the turn if it is free, and tells whether it was.
    bool Trigger();

private:
    double TimeLeft() const;
    Task<> RunLater();
    void RunPending();

    float _delay;
    double _lastExecutionTime = 0;
    bool _isWaiting = false;
    std::function<void()> _pendingAction;
};

/// One call after a delay of real time, which can be cancelled. The called function may replace its caller.
class DelayedFunctionCaller final : public Object {
public:
    /// Completes quietly when cancelled.
    Task<> CallFunctionWithDelay(std::function<void()> functionToCall, int64_t delayMilliseconds);
    void Cancel();
    /// After this the pending call can no longer be cancelled.
    void Dispose() { _isDisposed = true; }

private:
    std::stop_source _cancellationTokenSource;
    bool _isDisposed = false;
};

} // namespace kelmora
