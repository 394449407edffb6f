#pragma once

#include "engine/math/math.hpp"

#include <span>

/// A polygon closes from its last point back to its first. An empty one contains nothing and moves no point.
namespace kelmora::PolygonClampHelper {

/// The point itself when it is inside, else the nearest one on an edge.
Vec2 ClampPointToPolygon(Vec2 point, std::span<const Vec2> polygon);
/// By the even-odd rule.
bool IsPointInsidePolygon(Vec2 point, std::span<const Vec2> polygon);
/// Of edges equally near, the earlier one counts.
Vec2 ClosestPointOnPolygon(Vec2 point, std::span<const Vec2> polygon);
Vec2 ClosestPointOnSegment(Vec2 point, Vec2 a, Vec2 b);

} // namespace kelmora::PolygonClampHelper
