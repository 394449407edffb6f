/*
 * Runs one tween's playhead. `Advance` turns frame time into a target, `Seek` moves there, lets
 * `Show` apply the values and reports progress through the callbacks. Every effective `Seek` and
 * the first `Kill` raise `_epoch`, by which outer calls notice that a callback has moved or killed
 * the tween and stop. `_time` is negative before the start, and the delay is counted apart in
 * `_waitedSeconds`.
 */
#include "engine/tween/impl/tween_core.hpp"

namespace kelmora {
namespace {

/// Keeps the rounding of frame times from costing a tween one more frame.
constexpr double TIME_TOLERANCE = 1e-6;

} // namespace

double TweenCore::TotalSeconds() const {
    // Endless loops of no length would never move on, so they count as a single one and end at 0.
    if (LoopCount < 0 && _loopSeconds > 0) {
        return std::numeric_limits<double>::infinity();
    }
    return _loopSeconds * std::max(LoopCount, 1);
}

void TweenCore::Advance(double seconds) {
    if (_isBackwards) {
        const double time = _time - seconds;
        Seek(time < TIME_TOLERANCE ? BEFORE_START : time, Pass::Everything);
        return;
    }
    double time = _time + seconds;
    if (_time < 0) {
        _waitedSeconds += seconds;
        // Time beyond the delay carries over: with a delay of 0.5, two frames of 0.3 s start the
        // tween at 0.1.
        time = _waitedSeconds - DelaySeconds;
        if (time < -TIME_TOLERANCE) {
            return;
        }
    }
    Seek(time + TIME_TOLERANCE >= TotalSeconds() ? TotalSeconds() : std::max(time, 0.0), Pass::Everything);
}

void TweenCore::Seek(double time, Pass pass) {
    if (!IsAlive()) {
        Kill();
        return;
    }
    time = time < 0 ? BEFORE_START : std::min(time, TotalSeconds());
    const bool isSilent = pass == Pass::Silent;
    // Staying in place calls nothing back, but a silent pass still shows the values again.
    if (time == _time && !isSilent) {
        return;
    }
    const uint32_t epoch = ++_epoch;
    const double previous = std::exchange(_time, time);
    if (previous < 0 && !isSilent && !Invoke(OnStart)) {
        return;
    }

    // A getter or setter that fails would fail again in every frame.
    const bool wasShown = Guarded([&] {
        // `Begin` runs once in the tween's life, even after a restart, whereas `OnStart` comes
        // each time a pass that is not silent leaves the start.
        if (time >= 0 && !std::exchange(_hasBegun, true)) {
            Begin();
        }
        Show(previous, pass);
    });
    if (!wasShown) {
        // If `Show` led to another `Seek`, that one has done its own reporting, and this one must
        // not report an outdated step.
        Kill();
    } else if (epoch == _epoch && !isSilent) {
        ReportProgress(previous);
    }
}

void TweenCore::ReportProgress(double previous) {
    if (!Invoke(OnUpdate)) {
        return;
    }
    if (OnLoop) {
        // `LoopAt` stays on the last loop at the end, hence the extra 1. With three loops of 1 s,
        // going from 0.5 to 2.2 ends 2 loops, and from 2.2 to 3 ends 1. Going back gives no
        // positive count, so no calls.
        const int loopsEnded = LoopAt(_time) - LoopAt(previous) + (IsComplete() ? 1 : 0);
        for (int loop = 0; loop < loopsEnded; ++loop) {
            if (!Invoke(OnLoop)) {
                return;
            }
        }
    }
    if (_time < 0) {
        Arrive(OnRewind);
    } else if (IsComplete()) {
        Arrive(OnComplete);
    }
}

void TweenCore::Arrive(const Tween::Callback& callback) {
    // Cleared before the callback, so that a tween found playing afterwards was started again by
    // it and must not be killed.
    _isPlaying = false;
    _waitedSeconds = 0;
    const bool isUntouched = Invoke(callback) && !_isPlaying;
    if (isUntouched && IsComplete() && !IsKeptAlive && !IsNested) {
        Kill();
    } else {
        ResumeWaiters();
    }
}

void TweenCore::Play(bool isBackwards) {
    _isBackwards = isBackwards;
    Play();
}

void TweenCore::Restart() {
    _waitedSeconds = 0;
    _isBackwards = false;
    _isPlaying = true;
    // Silent, so the start values return without callbacks. The delay is then waited for again.
    Seek(BEFORE_START, Pass::Silent);
}

void TweenCore::Rewind() {
    // Read before `Restart` moves the playhead, so that a tween still at its start does not report
    // a rewind.
    const bool hadLeftStart = _time >= 0;
    Restart();
    Pause();
    if (hadLeftStart) {
        Invoke(OnRewind);
    }
}

void TweenCore::Complete(CallbackSteps steps) {
    // An endless tween has no end to jump to and is left as it is.
    if (std::isfinite(TotalSeconds())) {
        _isBackwards = false;
        Seek(TotalSeconds(), steps == CallbackSteps::Run ? Pass::Everything : Pass::NoCallbackSteps);
    }
}

void TweenCore::Kill(bool mayCallBack) {
    if (std::exchange(_isKilled, true)) {
        return;
    }
    // Stops any `Seek` or `Invoke` under way further up the stack from going on as if nothing had
    // happened.
    ++_epoch;
    _isPlaying = false;
    const Lifetime keeper = Owner.HasOwner() ? Owner : Target;
    const auto pinned = keeper.Pin();
    KillParts(mayCallBack && !keeper.HasEnded());
    // The hooks are taken out first, so that the loop does not walk a list that a hook may change.
    // The keeper is checked before each, since an earlier hook may have ended it.
    for (const Tween::Callback& hook : std::exchange(OnKill, {})) {
        if (mayCallBack && !keeper.HasEnded()) {
            Guarded(hook);
        }
    }
    ResumeWaiters();
}

Task<> TweenCore::Finished() {
    if (!_finished) {
        _finished.emplace();
    }
    // Taken before `ResumeWaiters`, which empties `_finished`; a tween that has already arrived
    // thus returns a task with its result set.
    const Task<> task = _finished->GetTask();
    if (HasArrived()) {
        ResumeWaiters();
    }
    return task;
}

void TweenCore::ResumeWaiters() {
    // Emptied before the result is set, so that a waiter asking for `Finished` again gets a new
    // task.
    if (const auto finished = std::exchange(_finished, std::nullopt)) {
        finished->SetResult();
    }
}

int TweenCore::LoopAt(double time) const {
    if (time < 0 || LoopCount == 1) {
        return 0;
    }
    // The end belongs to the last loop, not to one beyond it. This also catches a loop length of 0
    // before the division.
    return time >= TotalSeconds() ? std::max(LoopCount, 1) - 1 : TruncateToInt(time / _loopSeconds);
}

double TweenCore::TimeInLoop(double time) const {
    if (time >= TotalSeconds()) {
        // The end is a full loop, where the remainder would give 0 and throw the values back to
        // the start.
        return _loopSeconds;
    }
    const int loop = LoopAt(time);
    return loop == 0 ? time : std::max(time - loop * _loopSeconds, 0.0);
}

float TweenCore::EaseShareOfPeriod() const {
    return _loopSeconds > 0 ? EasePeriod / static_cast<float>(_loopSeconds) : 0;
}

float TweenCore::EaseAt(float share) const {
    if (!EaseCurve.IsEmpty()) {
        return EaseCurve.Evaluate(share * EaseCurve.Duration());
    }
    return Eased(EaseKind, share, EaseAmplitude, EaseShareOfPeriod());
}

double TweenCore::Progress() const {
    if (_time < 0) {
        return 0;
    }
    const int loop = LoopAt(_time);
    // A complete tween may have no length, so its share is set without dividing.
    const float share = IsComplete() ? 1 : static_cast<float>(TimeInLoop(_time) / _loopSeconds);
    const double eased = EaseAt(RunsBack(loop) ? 1 - share : share);
    // Halfway through the third incremental loop, a linear ease gives 2.5.
    return Looping == LoopType::Incremental ? loop + eased : eased;
}

EaseReach TweenCore::ProgressReach() const {
    EaseReach reach = ReachOf(EaseKind, EaseAmplitude, EaseShareOfPeriod());
    if (!EaseCurve.IsEmpty()) {
        const auto [least, most] = EaseCurve.Bounds();
        // Widened to take in 0 and 1 even when the curve itself stays between them.
        reach = {std::min(least, 0.0f), std::max(most, 1.0f)};
    }
    if (Looping == LoopType::Incremental && LoopCount > 1) {
        reach.Most += static_cast<float>(LoopCount - 1);
    }
    return reach;
}

bool TweenCore::Invoke(const Tween::Callback& callback) {
    const uint32_t epoch = _epoch;
    if (callback && IsAlive()) {
        const auto pinned = Owner.Pin();
        // A copy, since it may replace itself.
        Guarded(Tween::Callback(callback));
    }
    // True means that nothing moved or killed the tween meanwhile, not that a callback ran; an
    // empty one also gives true.
    return epoch == _epoch;
}

} // namespace kelmora
