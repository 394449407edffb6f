/*
 * Reads and writes rectangle poses, and evaluates the curves that change them. The transform
 * preset runs its length, absolute pose and relative pose through one walk over its curves, so the
 * three agree on which figures are animated. Foreseeing the scale works from the curves' bounds
 * instead, before any frame is drawn.
 */
#include "ui/animation/animation_presets.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "frame/motion/curve_extensions.hpp"

namespace kelmora {

TransfromData TransfromData::Of(const RectTransform& rect) {
    // An anchored position has two parts, so z is set to 0.
    return {Vec3(rect.AnchoredPosition(), 0), rect.GetNode().LocalEuler(), rect.GetNode().LocalScale()};
}

void TransfromData::ApplyTo(RectTransform& rect) const {
    rect.SetAnchoredPosition(Position);
    rect.GetNode().SetLocalScale(Scale);
    rect.GetNode().SetLocalEuler(Rotation);
}

float AnimatedGroupFadePreset::Duration() const {
    return CurveExtensions::Duration(_fadeCurve);
}

float AnimatedGroupFadePreset::Evaluate(float time) const {
    return CurveExtensions::EvaluateWithinDuration(_fadeCurve, time);
}

void AnimatedGroupFadePreset::ApplyInitialValue(CanvasGroup& group) const {
    group.SetAlpha(_initialValue);
}

// `pose` is a copy, and figures of groups that are off come back unchanged. The scale's z has no
// curve and so is never changed.
template <class Change>
TransfromData TransformAnimatedBehaviourPreset::Changed(TransfromData pose, Change change) const {
    if (_animatePosition) {
        pose.Position.x = change(pose.Position.x, _positionXCurve);
        pose.Position.y = change(pose.Position.y, _positionYCurve);
    }
    if (_animateScale) {
        pose.Scale.x = change(pose.Scale.x, _scaleXCurve);
        pose.Scale.y = change(pose.Scale.y, _scaleYCurve);
    }
    if (_animateRotation) {
        pose.Rotation.x = change(pose.Rotation.x, _rotationXCurve);
        pose.Rotation.y = change(pose.Rotation.y, _rotationYCurve);
        pose.Rotation.z = change(pose.Rotation.z, _rotationZCurve);
    }
    return pose;
}

float TransformAnimatedBehaviourPreset::Duration() const {
    // Uses the walk only to visit the curves of the groups that are on; the resulting pose is
    // dropped. Curves of 0.3 and 0.5 seconds give 0.5.
    float longest = -1;
    Changed({}, [&](float figure, const AnimationCurve& curve) {
        longest = std::max(longest, CurveExtensions::Duration(curve));
        return figure;
    });
    return longest;
}

TransfromData TransformAnimatedBehaviourPreset::Evaluate(const RectTransform& target, float time) const {
    // Starts from the target's present pose, so the parts without animation keep what they have
    // now.
    return Changed(TransfromData::Of(target), [time](float, const AnimationCurve& curve) {
        return CurveExtensions::EvaluateWithinDuration(curve, time);
    });
}

TransfromData TransformAnimatedBehaviourPreset::EvaluateAsRelative(const RectTransform&, const TransfromData& start,
                                                                   float time) const {
    // Adds to the start's figures, so the target is not read at all.
    return Changed(start, [time](float figure, const AnimationCurve& curve) {
        return figure + CurveExtensions::EvaluateRelativeWithinDuration(curve, time);
    });
}

void TransformAnimatedBehaviourPreset::ForeseeScale(RectTransform& target, const TransfromData& start,
                                                    bool isRelative) const {
    if (!_animateScale) {
        return;
    }
    const auto largest = [isRelative](float figure, const AnimationCurve& curve) {
        // Relative curves count from their first key, hence the offset. With a start scale of 1
        // and a curve that begins at 0.8 and peaks at 1.1, the offset is 0.2 and the largest scale
        // 1.3.
        const auto [least, most] = curve.Bounds();
        // A curve without keys gives 0 throughout, and so adds nothing.
        const float offset = isRelative ? figure - (curve.IsEmpty() ? 0 : curve.Keys.front().Value) : 0;
        // A negative scale mirrors but draws just as large, so both bounds are compared by
        // absolute value.
        return std::max(std::abs(least + offset), std::abs(most + offset));
    };
    Vec3 scale = start.Scale;
    scale.x = largest(scale.x, _scaleXCurve);
    scale.y = largest(scale.y, _scaleYCurve);
    Graphic::ForeseeScaleBelow(target.GetNode(), scale, target.GetNode().LocalScale());
}

} // namespace kelmora
