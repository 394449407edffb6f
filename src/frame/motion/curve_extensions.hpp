#pragma once

#include "engine/animation/animation_curve.hpp"

/// A curve without keys gives 0 throughout.
namespace kelmora::CurveExtensions {

inline float Duration(const AnimationCurve& curve) {
    return curve.Duration();
}

/// Holds the last key's value from that key on.
inline float EvaluateWithinDuration(const AnimationCurve& curve, float duration) {
    return curve.Evaluate(duration);
}

/// The same, less the first key's value.
inline float EvaluateRelativeWithinDuration(const AnimationCurve& curve, float duration) {
    return curve.IsEmpty() ? 0 : EvaluateWithinDuration(curve, duration) - curve.Keys.front().Value;
}

} // namespace kelmora::CurveExtensions
