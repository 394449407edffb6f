/*
 * Puts tweens together on one timeline. Every part is first made as a tween of its own in the
 * runner, and `Place` then moves it from there into the sequence. The methods are const and return
 * the same handle, as the state lives in the shared core. Callbacks are wrapped as steps and take
 * the same way as other parts.
 */
#include "engine/tween/sequence.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/impl/sequence_core.hpp"
#include "engine/tween/impl/tween_runner.hpp"

namespace kelmora {
namespace {

// The unchecked cast holds because the constructors leave a `Sequence` with either a
// `SequenceCore` or nothing; null stays null.
std::shared_ptr<SequenceCore> AsSequence(std::shared_ptr<TweenCore> core) {
    return std::static_pointer_cast<SequenceCore>(std::move(core));
}

void Place(const std::shared_ptr<SequenceCore>& sequence, double time, const std::shared_ptr<TweenCore>& part) {
    if (!part) {
        return;
    }
    // Must come before `Take`, which goes by `Slot`, and a nested tween has no slot in the runner.
    // A refused tween is left as it was.
    if (part->IsNested || part->HasBegun() || part == sequence) {
        Log::Warning("A tween that has begun to play, or is part of a sequence, can't be added to one.");
    } else if (sequence && sequence->TakesParts()) {
        sequence->Insert(time, TweenRunner::Get().Take(*part));
    } else {
        // Left alone, the part would play by itself, outside the sequence that it was meant for.
        part->Kill();
    }
}

} // namespace

Sequence::Sequence(Lifetime owner)
    : Tween(TweenRunner::Get().Add(std::make_shared<SequenceCore>()).OwnedBy(std::move(owner))) {}

Sequence Sequence::Append(const Tween& part) const {
    const auto sequence = AsSequence(Core());
    // The 0 is never used as a time: without a sequence, `Place` kills the part.
    Place(sequence, sequence ? sequence->AppendTime() : 0, part.Core());
    return *this;
}

Sequence Sequence::Join(const Tween& part) const {
    const auto sequence = AsSequence(Core());
    Place(sequence, sequence ? sequence->JoinTime() : 0, part.Core());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& part) const {
    Place(AsSequence(Core()), time, part.Core());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = AsSequence(Core()); sequence && sequence->TakesParts()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return Append(CallbackStep(std::move(callback)));
}

Sequence Sequence::JoinCallback(Callback callback) const {
    return Join(CallbackStep(std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    return Insert(time, CallbackStep(std::move(callback)));
}

Tween Sequence::CallbackStep(Callback callback) const {
    const auto sequence = Core();
    // The empty handle makes `Place` return at once, so the callback is dropped.
    if (!sequence) {
        return {};
    }
    return TweenRunner::Get().Add(std::make_shared<CallbackStepCore>(std::move(callback))).OwnedBy(sequence->Owner);
}

} // namespace kelmora
