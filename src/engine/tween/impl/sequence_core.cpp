/*
 * Plays parts on a shared timeline by turning the sequence's playhead into a time for each part
 * and calling `Seek` on it. `Show` walks through the loops passed, `ShowLoop` applies direction
 * and easing, and `Sweep` moves the parts. A callback in a part may seek or kill the sequence
 * itself; the changed epoch then makes all three give up the outdated pass.
 */
#include "engine/tween/impl/sequence_core.hpp"

namespace kelmora {

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> part) {
    const double start = time + part->DelaySeconds;
    const double end = start + part->TotalSeconds();
    part->IsNested = true;
    // The upper bound puts a part behind those with the same start. Inserted at 1 with a delay of
    // 0.5 and a length of 2, it spans 1.5 to 3.5, while the join time stays 1.
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::Start), {start, end, std::move(part)});
    _joinTime = time;
    _appendTime = std::max(_appendTime, end);
    SetLoopSeconds(std::max(LoopSeconds(), end));
}

void SequenceCore::AppendInterval(double seconds) {
    _joinTime = _appendTime;
    _appendTime += seconds;
    SetLoopSeconds(std::max(LoopSeconds(), _appendTime));
}

// Each loop on the way is played out, so that a long frame skips no step.
void SequenceCore::Show(double previous, Pass pass) {
    const int lastLoop = LoopAt(Now());
    const bool isForward = Now() >= previous;
    const double leavingAt = isForward ? LoopSeconds() : BEFORE_START;
    const double enteringAt = isForward ? BEFORE_START : LoopSeconds();
    for (int loop = LoopAt(previous); loop != lastLoop && pass != Pass::Silent; loop += isForward ? 1 : -1) {
        // Each loop is played to its far edge, then the parts are silently put back to the near
        // one. A yoyo needs no reset, since its next loop starts where this one ended.
        if (!ShowLoop(loop, leavingAt, pass) || (Looping != LoopType::Yoyo && !Sweep(enteringAt, Pass::Silent))) {
            return;
        }
    }
    ShowLoop(lastLoop, TimeInLoop(Now()), pass);
}

bool SequenceCore::ShowLoop(int loop, double time, Pass pass) {
    const double length = LoopSeconds();
    if (RunsBack(loop)) {
        // Mirrors the time: in a loop of 2 s, 0.5 becomes 1.5. The full length becomes
        // `BEFORE_START` rather than 0, so that parts starting at 0 are undone too.
        time = time >= length ? BEFORE_START : length - std::max(time, 0.0);
        pass = std::max(pass, Pass::NoCallbackSteps);
    }
    const bool isEased = EaseKind != Ease::Linear || !EaseCurve.IsEmpty();
    // The ends are left out so that they stay exact, and an endless length cannot be divided by.
    // Clamping keeps an overshooting ease within the loop.
    if (isEased && time > 0 && time < length && std::isfinite(length)) {
        time = length * Clamp01(EaseAt(static_cast<float>(time / length)));
    }
    return Sweep(time, pass);
}

// Going back, the parts are undone last to first, so that the earliest start value is the one that stays.
bool SequenceCore::Sweep(double time, Pass pass) {
    const uint32_t epoch = Epoch();
    const bool isForward = time >= 0 && time >= _sweptTo;
    _sweptTo = time;
    for (size_t i = 0; i < _steps.size(); ++i) {
        const Step& step = _steps[isForward ? i : _steps.size() - 1 - i];
        if (isForward && step.Start > time) {
            break;
        }
        // Past its end a part gets its own exact length, free of rounding. Before its start the
        // time is negative, which `Seek` takes as `BEFORE_START`; so a step of no length is
        // crossed in both directions.
        const double partTime = time >= step.End ? step.Part->TotalSeconds() : time - step.Start;
        step.Part->Seek(time < 0 ? BEFORE_START : partTime, pass);
        if (epoch != Epoch() || !IsAlive()) {
            return false;
        }
    }
    return true;
}

void SequenceCore::KillParts(bool mayCallBack) {
    for (const Step& step : _steps) {
        step.Part->Kill(mayCallBack);
    }
}

void CallbackStepCore::Show(double, Pass pass) {
    if (pass == Pass::Everything) {
        Invoke(_callback);
    }
}

} // namespace kelmora
