#pragma once

#include "engine/animation/animator.hpp"

namespace kelmora {

/// Reports each clip that an animator comes to play, the first one included.
class AnimatorListener final : public Component {
public:
    Signal<const AnimatorClipInfo&> OnAnimationClipChanged;

private:
    void OnCreate() override;
    void Update() override;

    /// The one on its own node, unless given.
    Ref<Animator> _animator;
    std::string _currentAnimation;
    KELMORA_COMPONENT(AnimatorListener, Optional(_animator))
};

} // namespace kelmora
