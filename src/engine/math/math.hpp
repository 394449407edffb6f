#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

/// Space is left-handed: X right, Y up, Z forward. Angles are degrees, and Euler angles apply in the order Z, X, Y.
namespace kelmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AXIS_RIGHT{1, 0, 0};
inline constexpr Vec3 AXIS_UP{0, 1, 0};
inline constexpr Vec3 AXIS_FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

/// Cuts the fraction off. A value beyond the range gives the nearest end of it, and NaN gives 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

/// For counts that come from a file or the backend: stops at the ends of the range instead of overflowing.
inline int SaturatingAdd(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

/// The zero vector for one too short to have a direction.
template <class Vec>
Vec Normalized(const Vec& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec(0);
}

Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// Turns Z onto `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = AXIS_UP);

/// Y is up: `Min` is the bottom left corner.
struct Rect {
    Vec2 Min{0};
    Vec2 Size{0};

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = AXIS_FORWARD;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
    /// How far ahead it meets the plane through `point`, if it does.
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Center{0};
    Vec3 Size{0};

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return Size * 0.5f; }
    Vec3 Min() const { return Center - Extents(); }
    Vec3 Max() const { return Center + Extents(); }
    void Encapsulate(Vec3 point) { *this = Between(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

} // namespace kelmora
