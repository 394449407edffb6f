#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/clip_player.hpp"

namespace kelmora {

/// Holds a clip back for its first seconds.
class DelayedAnimation final : public Component {
    void OnCreate() override { _animation->SetEnabled(false); }
    void OnStart() override;

    Ref<ClipPlayer> _animation;
    float _delay = 0;
    KELMORA_COMPONENT(DelayedAnimation, _animation, _delay)
};

/// The same for an animator.
class DelayedAnimator final : public Component {
    void OnCreate() override { _animator->SetEnabled(false); }
    void OnStart() override;

    Ref<Animator> _animator;
    float _delay = 0;
    KELMORA_COMPONENT(DelayedAnimator, _animator, _delay)
};

} // namespace kelmora
