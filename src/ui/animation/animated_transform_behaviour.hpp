#pragma once

#include "ui/animation/animated_behaviour.hpp"
#include "ui/animation/animation_presets.hpp"

namespace kelmora {

struct TransformPresetListElement {
    float End() const { return Delay + Preset->Duration(); }

    std::shared_ptr<TransformAnimatedBehaviourPreset> Preset;
    /// Whether it also plays in the repeats of a looping behaviour.
    bool Loop = false;
    /// When it begins to apply. Its curves are still read at the behaviour's own time.
    float Delay = 0;
    KELMORA_MEMBERS(TransformPresetListElement, Preset, Loop, Delay)
};

/// Fades a group and poses a rectangle from presets: the open animation of popups. Playing and disabling both put the
/// two back to their initial values, so `_initialPosition` must state where the rectangle is placed.
class AnimatedTransformBehaviour final : public AnimatedBehaviour {
public:
    void ApplyInitialValue() override;
    float Duration() const override;
    void CleanUp() override;

    /// Takes the present pose for the initial one.
    void GrabInitialValues();

private:
    void OnPlay() override;
    void AnimationUpdate() override;

    /// Tells what it poses how large its presets will draw it, as it starts, so that no frame finds a coarse copy.
    void ForeseeScale() const;
    void UpdateActivePresets();
    void ApplyActivePresets();
    void Apply(const TransformAnimatedBehaviourPreset& preset);

    Ref<RectTransform> _content;
    Ref<CanvasGroup> _group;
    Vec3 _initialPosition{0};
    Vec3 _initialScale{1};
    Vec3 _initialRotation{0};
    float _initialAlpha = 0;
    std::shared_ptr<AnimatedGroupFadePreset> _fadePreset;
    bool _useMultipleTransformAnimations = false;
    std::shared_ptr<TransformAnimatedBehaviourPreset> _transformAnimationPreset;
    std::vector<TransformPresetListElement> _transformPresets;

    std::vector<TransformPresetListElement> _orderedTransformPresets;
    size_t _nextTransformListIndex = 0;
    std::vector<TransformPresetListElement> _activeTransformPresets;
    TransfromData _startTransformData;
    KELMORA_COMPONENT(AnimatedTransformBehaviour, Optional(_content), _group, _initialPosition, _initialScale,
                      _initialRotation, _initialAlpha, _fadePreset, _useMultipleTransformAnimations,
                      Optional(_transformAnimationPreset), _transformPresets)
};

} // namespace kelmora
