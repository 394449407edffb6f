#pragma once

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

namespace kelmora {

namespace ColorExtensions {

constexpr Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Leaves the alpha as it is.
constexpr Color Multiply(Color color, float percentage) {
    return (color * percentage).WithAlpha(color.A);
}

} // namespace ColorExtensions

namespace VectorExtensions {

/// Whether every component is strictly nearer to 0 than `tolerance`.
inline bool IsZero(Vec3 v, float tolerance) {
    return glm::all(glm::lessThan(glm::abs(v), Vec3(tolerance)));
}

/// A component of 0 gives an infinity.
inline Vec3 Reciprocal(Vec3 v) {
    return 1.0f / v;
}

} // namespace VectorExtensions

} // namespace kelmora
