/*
 * Offers ways to hold back or space out work: a countdown ticked by its owner, a debouncer, a rate
 * limiter and a single delayed call. The debouncer and the limiter compare stamps of game time,
 * and each uses a waiting flag so that at most one wait is pending however often it is triggered.
 */
#include "frame/time/timers.hpp"

#include "engine/tasks/wait.hpp"
#include "engine/time/time.hpp"

namespace kelmora {
namespace {

constexpr double DEBOUNCE_POLL_SECONDS = 0.01;
/// Forgives the rounding of summed frame times.
constexpr double TOLERANCE = 1e-6;

} // namespace

Timer::Timer(float duration, bool triggerImmediately, bool unscaledTime) : _unscaledTime(unscaledTime) {
    Set(duration, triggerImmediately);
}

bool Timer::Tick() {
    // Tested before the subtraction, so the tick that uses up the time still returns false. With a
    // duration of 1 and frames of 0.4, the time left goes 0.6, 0.2, -0.2, and the fourth tick
    // fires.
    if (_timeLeft <= 0) {
        Restart();
        return true;
    }
    _timeLeft -= _unscaledTime ? Time::RealDelta() : Time::Delta();
    return false;
}

void Timer::Set(float duration, bool triggerImmediately) {
    _duration = duration;
    // Zero makes the next Tick fire; after that the full duration applies.
    _timeLeft = triggerImmediately ? 0 : duration;
}

void TimerDebouncer::Trigger(std::function<void()> action) {
    _lastTriggerTime = Time::Game();
    // While a wait is pending, a further trigger only moves the time stamp, and its own action is
    // dropped.
    if (!std::exchange(_isWaiting, true)) {
        RunWhenQuiet(std::move(action));
    }
}

Task<> TimerDebouncer::RunWhenQuiet(std::function<void()> action) {
    // Each trigger pushes the end back: with a delay of 0.5 and triggers at 0 and 0.3, the action
    // runs at about 0.8.
    while (Time::Game() - _lastTriggerTime + TOLERANCE < _delay) {
        co_await Wait::RealSeconds(DEBOUNCE_POLL_SECONDS);
    }
    // Cleared before the call, so the action may trigger again, and one that throws does not block
    // later triggers.
    _isWaiting = false;
    action();
}

void TimerRateLimiter::Trigger(std::function<void()> action) {
    // Replaces an action still waiting. With a delay of 2 and a last run at 10, triggers at 10.5
    // and 11 lead to one call at about 12, of the second action.
    _pendingAction = std::move(action);
    if (_isWaiting) {
        return;
    }
    if (TimeLeft() > 0) {
        RunLater();
    } else {
        RunPending();
    }
}

bool TimerRateLimiter::Trigger() {
    // A delayed call already holds the next turn, so this overload refuses while one is pending.
    if (_isWaiting || TimeLeft() > 0) {
        return false;
    }
    _lastExecutionTime = Time::Game();
    return true;
}

double TimerRateLimiter::TimeLeft() const {
    return _delay - (Time::Game() - _lastExecutionTime) - TOLERANCE;
}

Task<> TimerRateLimiter::RunLater() {
    _isWaiting = true;
    co_await Wait::RealSeconds(TimeLeft());
    // Cleared first, so that an action that fails does not leave the limiter waiting for ever.
    _isWaiting = false;
    RunPending();
}

void TimerRateLimiter::RunPending() {
    // The slot is emptied before the call, so an action that triggers again can store its
    // successor. An empty function runs nothing and uses up no turn.
    if (const auto action = std::exchange(_pendingAction, nullptr)) {
        // Stamped before the call, so a trigger from inside the action already has to wait out the
        // delay.
        _lastExecutionTime = Time::Game();
        action();
    }
}

Task<> DelayedFunctionCaller::CallFunctionWithDelay(std::function<void()> functionToCall, int64_t delayMilliseconds) {
    _cancellationTokenSource = {};
    try {
        co_await Wait::RealSeconds(static_cast<double>(delayMilliseconds) / 1000, _cancellationTokenSource.get_token());
    } catch (const TaskCancelled&) {
        co_return;
    }
    // The function may destroy this caller, so nothing is touched after it.
    Dispose();
    functionToCall();
}

void DelayedFunctionCaller::Cancel() {
    if (!std::exchange(_isDisposed, true)) {
        _cancellationTokenSource.request_stop();
    }
}

} // namespace kelmora
