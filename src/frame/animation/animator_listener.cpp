/*
 * Compares the animator's state with the last clip name stored, at each update, and raises the
 * signal with the current clip when they differ.
 */
#include "frame/animation/animator_listener.hpp"

namespace kelmora {

void AnimatorListener::OnCreate() {
    if (!_animator) {
        _animator = GetNode().Get<Animator>();
    }
}

void AnimatorListener::Update() {
    if (_animator->CurrentState() != _currentAnimation) {
        const AnimatorClipInfo clip = _animator->CurrentClip();
        _currentAnimation = clip.Name;
        OnAnimationClipChanged.Raise(clip);
    }
}

} // namespace kelmora
