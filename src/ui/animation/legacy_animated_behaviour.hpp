#pragma once

#include "ui/animation/animated_behaviour.hpp"
#include "ui/animation/animation_presets.hpp"

namespace kelmora {

/// Poses a rectangle, by default its own, from one preset. It has no fade and restores nothing.
class LegacyAnimatedBehaviour final : public AnimatedBehaviour {
public:
    void ApplyInitialValue() override {}
    float Duration() const override { return _transformAnimationPreset->Duration(); }
    void CleanUp() override {}

private:
    void OnLoaded() override;
    void OnPlay() override;
    void AnimationUpdate() override;

    Ref<RectTransform> _transform;
    std::shared_ptr<TransformAnimatedBehaviourPreset> _transformAnimationPreset;
    KELMORA_COMPONENT(LegacyAnimatedBehaviour, Optional(_transform), _transformAnimationPreset)
};

} // namespace kelmora
