/*
 * Drives a timeline with one tween whose value is the elapsed seconds. Each update starts at most
 * one due child and then lets the subclass draw; the end raises the signal and, when looping,
 * plays again.
 */
#include "ui/animation/animated_behaviour.hpp"

namespace kelmora {

void ChildAnimation::Play() const {
    Behaviour->Play();
}

void AnimatedBehaviour::Play() {
    _tween.Kill();
    // Sorted once and kept for later plays; equal delays keep their authored order.
    if (_orderedAnimations.empty()) {
        _orderedAnimations = _children;
        std::ranges::stable_sort(_orderedAnimations, {}, &ChildAnimation::Delay);
    }
    TimeElapsed = 0;
    _childAnimationIndex = 0;
    const float total = TotalDuration();
    OnPlay();
    _tween = Tween::Value(this, 0.0f, total, total, [this](float time) { Advance(time); });
    _tween.Eased(Ease::Linear).OnComplete([this] { Finish(); });
}

void AnimatedBehaviour::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AnimatedBehaviour::OnDisable() {
    CleanUp();
    _tween.Kill();
}

float AnimatedBehaviour::TotalDuration() const {
    float total = std::max(Duration(), 0.0f);
    for (const ChildAnimation& child : _children) {
        // Counts the child's own length, not that of its children.
        total = std::max(total, child.Delay + child.Behaviour->Duration());
    }
    return total;
}

void AnimatedBehaviour::Advance(float time) {
    TimeElapsed = time;
    if (_childAnimationIndex < _orderedAnimations.size() && time >= _orderedAnimations[_childAnimationIndex].Delay) {
        _orderedAnimations[_childAnimationIndex++].Play();
    }
    AnimationUpdate();
}

void AnimatedBehaviour::Finish() {
    _tween = {};
    OnAnimationCompleted.Raise();
    if (_loop) {
        // Set before `Play`, so that `OnPlay` already sees a repeat.
        Looping = true;
        Play();
    }
}

} // namespace kelmora
