#pragma once

#include "engine/animation/animation_curve.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/rect_transform.hpp"

namespace kelmora {

class CanvasGroup;

/// A rectangle's pose: its anchored position, its Euler angles and its scale.
struct TransfromData {
    static TransfromData Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;

    Vec3 Position{0};
    Vec3 Rotation{0};
    Vec3 Scale{1};
};

template <class... Types>
class IAnimatedBehaviourPreset;

/// A value over time.
template <class TResult>
class IAnimatedBehaviourPreset<TResult> {
public:
    virtual ~IAnimatedBehaviourPreset() = default;

    virtual float Duration() const = 0;
    virtual TResult Evaluate(float time) const = 0;
};

/// A value over time that leaves some of its parts to its target, or to the value at its start.
template <class TTarget, class TStart, class TResult>
class IAnimatedBehaviourPreset<TTarget, TStart, TResult> {
public:
    virtual ~IAnimatedBehaviourPreset() = default;

    virtual float Duration() const = 0;
    virtual TResult Evaluate(const TTarget& target, float time) const = 0;
    virtual TResult EvaluateAsRelative(const TTarget& target, const TStart& start, float time) const = 0;
};

class AnimatedGroupFadePreset final : public Asset, public IAnimatedBehaviourPreset<float> {
public:
    float Duration() const override;
    float Evaluate(float time) const override;
    void ApplyInitialValue(CanvasGroup& group) const;

private:
    AnimationCurve _fadeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float _initialValue = 0;
    KELMORA_MEMBERS(AnimatedGroupFadePreset, _fadeCurve, _initialValue)
};

/// Curves for a rectangle, in three groups that are switched on one by one. A curve that is left out is 0.
class TransformAnimatedBehaviourPreset final
    : public Asset,
      public IAnimatedBehaviourPreset<RectTransform, TransfromData, TransfromData> {
public:
    bool AnimatePosition() const { return _animatePosition; }
    bool AnimateScale() const { return _animateScale; }
    bool AnimateRotation() const { return _animateRotation; }

    /// -1 when no group is on.
    float Duration() const override;
    TransfromData Evaluate(const RectTransform& target, float time) const override;
    TransfromData EvaluateAsRelative(const RectTransform& target, const TransfromData& start,
                                     float time) const override;
    /// Tells what lies below the target, as it begins to pose it from `start`, how large it will draw it: the largest
    /// scale of its curves, with the overshoots of their eases (`Graphic::ForeseeScaleBelow`). Relative curves are
    /// added to the start's scale, as in `EvaluateAsRelative`.
    void ForeseeScale(RectTransform& target, const TransfromData& start, bool isRelative) const;

private:
    /// Gives `pose` with each animated figure replaced by `change(figure, curve)`.
    template <class Change>
    TransfromData Changed(TransfromData pose, Change change) const;

    bool _animatePosition = false;
    bool _animateScale = false;
    bool _animateRotation = false;
    AnimationCurve _positionXCurve;
    AnimationCurve _positionYCurve;
    AnimationCurve _scaleXCurve;
    AnimationCurve _scaleYCurve;
    AnimationCurve _rotationXCurve;
    AnimationCurve _rotationYCurve;
    AnimationCurve _rotationZCurve;
    KELMORA_MEMBERS(TransformAnimatedBehaviourPreset, _animatePosition, _animateScale, _animateRotation,
                    _positionXCurve, _positionYCurve, _scaleXCurve, _scaleYCurve, _rotationXCurve, _rotationYCurve,
                    _rotationZCurve)
};

} // namespace kelmora
