/*
 * Keeps a 2D point within a polygon. A point found inside by counting crossed edges is returned as
 * it is; otherwise each edge offers its nearest spot and the closest of these wins.
 */
#include "frame/geometry/polygon_clamp_helper.hpp"

#include <limits>

namespace kelmora::PolygonClampHelper {

Vec2 ClampPointToPolygon(Vec2 point, std::span<const Vec2> polygon) {
    return IsPointInsidePolygon(point, polygon) ? point : ClosestPointOnPolygon(point, polygon);
}

bool IsPointInsidePolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + polygon.size() - 1) % polygon.size()];
        // The strict comparison on both ends counts a vertex shared by two edges consistently. It
        // also rejects a horizontal edge, whose height of zero would be the divisor below.
        const bool spansItsHeight = (a.y > point.y) != (b.y > point.y);
        if (spansItsHeight && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

Vec2 ClosestPointOnPolygon(Vec2 point, std::span<const Vec2> polygon) {
    Vec2 closest = point;
    float closestSquared = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const Vec2 candidate = ClosestPointOnSegment(point, a, b);
        const float squared = glm::dot(candidate - point, candidate - point);
        // A repeated point makes an edge without length, which is passed over. If all the points
        // coincide, the input point comes back unmoved.
        if (a != b && squared < closestSquared) {
            closestSquared = squared;
            closest = candidate;
        }
    }
    return closest;
}

Vec2 ClosestPointOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    return a == b ? a : a + along * Clamp01(glm::dot(point - a, along) / glm::dot(along, along));
}

} // namespace kelmora::PolygonClampHelper
