#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

enum class Axis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(Axis, Horizontal, Vertical)

/// The index of an axis in a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left of and above what is aligned: 0, 0.5 or 1.
inline Vec2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

/// Distances inwards from a rectangle's edges. Authored as one number, as [horizontal, vertical] or as all four.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Vec2 Sum() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Size - Sum()}; }
    Rect Grow(const Rect& rect) const { return {rect.Min - Vec2(Left, Bottom), rect.Size + Sum()}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Insets> {
    static void Read(const JsonValue& json, Insets& value, const ReadContext& context);
};

} // namespace kelmora
