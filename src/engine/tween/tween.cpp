/*
 * Implements the tween handle: a weak reference to a core that `TweenRunner` holds, so that
 * handles can be copied and dropped freely. The factories build a core and add it to the runner,
 * which gives back the handle. Settings and controls then reach the core through `With`, or
 * through `Control` where a part of a sequence must not respond, and return a handle for chaining.
 * Queries go through `Core`, which turns an empty or dead handle into null.
 */
#include "engine/tween/tween.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/tween/impl/tween_runner.hpp"
#include "engine/tween/impl/value_tween.hpp"

namespace kelmora {
namespace {

// Matches what the tween was started on or the node that it moves, so a node also finds tweens
// started on its components if they move it. The result is a list of handles, so callbacks run by
// the callers' kills cannot disturb the loop over it.
std::vector<Tween> TweensOn(const TweenTarget& target) {
    const Lifetime& given = target.Given();
    return TweenRunner::Get().Find(
        [&](const TweenCore& tween) { return tween.Target == given || tween.MovedNode == given; });
}

} // namespace

TweenTarget::TweenTarget(const Component& component) : _node(&component.GetNode()), _given(&component) {
    // A rectangle is swapped for its node, so that tweens started through either compare equal in
    // `TweensOn`.
    if (_node->RectOrNull() == &component) {
        _given = _node;
    }
}

// A successful lock is not enough: something may still hold a core that has already been killed.
std::shared_ptr<TweenCore> Tween::Core() const {
    auto core = _core.lock();
    return core && core->IsAlive() ? core : nullptr;
}

template <class Action>
Tween Tween::With(Action action) const {
    // The action may run a callback that overwrites or destroys this handle.
    const Tween self = *this;
    // The shared pointer keeps the core in existence until the action returns, even if the action
    // kills the tween.
    if (const auto core = Core()) {
        action(*core);
    }
    return self;
}

template <class Action>
Tween Tween::Control(Action action) const {
    // A nested part does nothing here but still returns its handle, so a chain goes on unharmed.
    return With([&](TweenCore& core) {
        if (!core.IsNested) {
            action(core);
        }
    });
}

Tween Tween::Delay(Lifetime owner, float seconds) {
    return TweenRunner::Get().Add(std::make_shared<TweenCore>(seconds)).OwnedBy(std::move(owner));
}

Tween Tween::Call(Lifetime owner, float seconds, Callback callback) {
    // The callback takes the single completion slot, so a later `OnComplete` on the returned
    // handle replaces it.
    return Delay(std::move(owner), seconds).OnComplete(std::move(callback));
}

Tween Tween::Drive(Lifetime target, ValueAccess access, TweenValue to, float seconds) {
    auto tween = std::make_shared<ValueTween>(std::move(access), to, seconds);
    tween->Target = std::move(target);
    return TweenRunner::Get().Add(std::move(tween));
}

void Tween::KillOn(const TweenTarget& target) {
    std::ranges::for_each(TweensOn(target), &Tween::Kill);
}

void Tween::CompleteAndKillOn(const TweenTarget& target) {
    for (const Tween& tween : TweensOn(target)) {
        tween.CompleteAndKill();
    }
}

void Tween::KillOwnedBy(const Lifetime& owner) {
    // Without the `HasOwner` test, an empty owner could match tweens that never got one, such as
    // those from `Drive`.
    const auto isOwned = [&](const TweenCore& tween) { return owner.HasOwner() && tween.Owner == owner; };
    std::ranges::for_each(TweenRunner::Get().Find(isOwned), &Tween::Kill);
}

void Tween::SetCapacity(int tweens, int sequences) {
    // Both kinds share one reservation: 200 and 50 reserve 250, and a negative sum reserves 0.
    TweenRunner::Get().Reserve(std::max(tweens + sequences, 0));
}

int Tween::Count() {
    // Builds a handle for each match just to count them, so the cost grows with the number of
    // tweens.
    return static_cast<int>(TweenRunner::Get().Find([](const TweenCore&) { return true; }).size());
}

Tween Tween::From(TweenValue start) const {
    return With([&](TweenCore& core) { core.StartFrom(start); });
}

Tween Tween::From() const {
    // No value tells the core to start from the value that it was given as its goal.
    return With([](TweenCore& core) { core.StartFrom(std::nullopt); });
}

Tween Tween::Relative() const {
    return With([](TweenCore& core) { core.IsRelative = true; });
}

Tween Tween::Eased(Ease ease, float amplitude, float period) const {
    return With([&](TweenCore& core) {
        core.EaseKind = ease;
        core.EaseAmplitude = amplitude;
        core.EasePeriod = period;
        // Drops an earlier curve, so that the ease named last is the one that counts.
        core.EaseCurve = {};
    });
}

Tween Tween::Eased(AnimationCurve curve) const {
    // `EaseKind` stays as it was, to fall back on when the curve has no keys.
    return With([&](TweenCore& core) { core.EaseCurve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
    return Control([&](TweenCore& core) { core.DelaySeconds = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Control([&](TweenCore& core) {
        core.LoopCount = count;
        core.Looping = type;
    });
}

Tween Tween::Unscaled() const {
    return With([](TweenCore& core) { core.IsUnscaled = true; });
}

Tween Tween::KeepAlive() const {
    return With([](TweenCore& core) { core.IsKeptAlive = true; });
}

Tween Tween::OwnedBy(Lifetime owner) const {
    // Moving out of the parameter is fine here and in the callback setters, because `With` runs
    // its action at most once.
    return With([&](TweenCore& core) { core.Owner = std::move(owner); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenCore& core) { core.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenCore& core) { core.OnUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return With([&](TweenCore& core) { core.OnLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenCore& core) { core.OnComplete = std::move(callback); });
}

Tween Tween::OnRewind(Callback callback) const {
    return With([&](TweenCore& core) { core.OnRewind = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](TweenCore& core) {
        // An empty function is left out, since calling one would throw.
        if (callback) {
            core.OnKill.push_back(std::move(callback));
        }
    });
}

Tween Tween::Pause() const {
    return Control([](TweenCore& core) { core.Pause(); });
}

Tween Tween::Play() const {
    return Control([](TweenCore& core) { core.Play(); });
}

Tween Tween::PlayForward() const {
    // The argument means backwards; `Play` without one keeps the direction.
    return Control([](TweenCore& core) { core.Play(false); });
}

Tween Tween::PlayBackwards() const {
    return Control([](TweenCore& core) { core.Play(true); });
}

Tween Tween::Restart() const {
    return Control([](TweenCore& core) {
        // It now counts as the newest.
        TweenRunner& runner = TweenRunner::Get();
        // Taking it out and adding it again moves it behind the others. `Control` keeps parts of a
        // sequence from being listed on their own.
        runner.Add(runner.Take(core));
        core.Restart();
    });
}

Tween Tween::Rewind() const {
    return Control([](TweenCore& core) { core.Rewind(); });
}

Tween Tween::GoTo(float seconds) const {
    // A negative time becomes 0, the start.
    return Control([&](TweenCore& core) { core.Seek(std::max(seconds, 0.0f), TweenCore::Pass::NoCallbackSteps); });
}

void Tween::Complete(CallbackSteps steps) const {
    Control([&](TweenCore& core) { core.Complete(steps); });
}

void Tween::Kill() const {
    With([](TweenCore& core) { core.Kill(); });
}

void Tween::CompleteAndKill(CallbackSteps steps) const {
    // Uses `With`, so unlike `Complete` it also reaches a part of a sequence. Completion must come
    // first, as a killed tween runs no more of it; an endless one is merely killed.
    With([&](TweenCore& core) {
        core.Complete(steps);
        core.Kill();
    });
}

bool Tween::IsAlive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto core = Core();
    return core && core->IsPlaying();
}

bool Tween::IsComplete() const {
    const auto core = Core();
    return core && core->IsComplete();
}

float Tween::Duration() const {
    const auto core = Core();
    // Zero can mean a dead handle as well as a tween of no length.
    return core ? static_cast<float>(core->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
    const auto core = Core();
    return core ? static_cast<float>(core->Elapsed()) : 0;
}

Task<> Tween::Finished() const {
    if (const auto core = Core()) {
        return core->Finished();
    }
    // A dead handle gives a task that is already done, so awaiting it resumes instead of hanging.
    const CompletionSource<> done;
    done.SetResult();
    return done.GetTask();
}

} // namespace kelmora
