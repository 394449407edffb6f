#pragma once

#include "engine/tween/tween.hpp"

namespace kelmora {

/// A tween made of others on one timeline; it may be part of another in turn. Linear unless eased as a whole.
///
///     _intro = Sequence(this)
///                  .Append(Tween::Scale(_card, 1.0f, 0.3f).From(0.0f))
///                  .Join(Tween::AnchoredMoveY(_card, 0, 0.3f))
///                  .AppendCallback([this] { Reveal(); })
///                  .KeepAlive();
///
/// A part reads its start value when its turn first comes, and its delay counts from the place that it is given. A
/// part whose target is destroyed drops out, and the rest goes on. Once a sequence has begun to play, or has become a
/// part itself, it takes no more: a tween that is offered then is killed.
class Sequence final : public Tween {
public:
    /// An empty handle; a new sequence needs an owner.
    Sequence() = default;
    explicit Sequence(Lifetime owner);

    /// After everything so far.
    Sequence Append(const Tween& part) const;
    /// Together with the step that was added last, be it a tween, an interval or a callback.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float time, const Tween& part) const;

    /// A negative one pulls the next step forward.
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence JoinCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;

private:
    Tween CallbackStep(Callback callback) const;
};

} // namespace kelmora
