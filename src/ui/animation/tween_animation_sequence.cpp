/*
 * Chains the tweens of the listed animations into one paused sequence on creation, which the
 * matching trigger then restarts.
 */
#include "ui/animation/tween_animation_sequence.hpp"

namespace kelmora {

void TweenAnimationSequence::OnCreate() {
    _sequence = Sequence(this);
    for (const Ref<TweenAnimation>& animation : objects) {
        if (animation) {
            for (const Tween& tween : animation->CreateTweens()) {
                _sequence.Append(tween);
            }
        }
    }
    // Kept alive so that it can be restarted after it has completed.
    _sequence.AppendCallback([this] { SequenceCompleted.Raise(); }).KeepAlive().Pause();
}

void TweenAnimationSequence::RestartOn(Trigger occasion) const {
    if (trigger == occasion) {
        _sequence.Restart();
    }
}

} // namespace kelmora
