/*
 * Turns world positions into screen pixels, and screen points back into points on a plane. The
 * constructor folds the camera's view projection and the step to pixels into one matrix, which the
 * conversions share; without a camera it stays the identity. Hit tests go backwards through it, so
 * a tilted rectangle is tested in its own flat coordinates.
 */
#include "engine/ui/impl/viewpoint.hpp"

#include "engine/graphics/screen.hpp"

namespace kelmora {

Viewpoint::Viewpoint(const Camera* camera) : _viewport{Vec2(0), Screen::Size()} {
    if (camera) {
        _viewport = camera->PixelRect();
        const Vec2 half = _viewport.Size / 2.0f;
        // Maps -1..1 onto the viewport: with x from 0 to 800, -1 gives -400 + 400 = 0 and 1 gives
        // 800, once divided by w.
        const Mat4 toPixels({half.x, 0, 0, 0}, {0, half.y, 0, 0}, {0, 0, 1, 0}, {_viewport.Center(), 0, 1});
        _projection = toPixels * camera->ViewProjection();
    }
}

Vec2 Viewpoint::ToScreen(Vec3 world) const {
    const Vec4 projected = _projection * Vec4(world, 1);
    return projected.w != 0 ? Vec2(projected) / projected.w : _viewport.Center();
}

std::optional<Rect> Viewpoint::ScreenBounds(const Mat4& placement, const Rect& area) const {
    const Mat4 matrix = _projection * placement;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    int cornersAhead = 0;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec4 projected = matrix * Vec4(area.Min + area.Size * corner, 0, 1);
        if (projected.w > 0) {
            min = glm::min(min, Vec2(projected) / projected.w);
            max = glm::max(max, Vec2(projected) / projected.w);
            ++cornersAhead;
        }
    }
    if (cornersAhead == 0) {
        return std::nullopt;
    }
    // A corner behind the camera has no usable pixel, so with one to three ahead the whole
    // viewport is the answer.
    return cornersAhead == 4 ? Rect{min, max - min} : _viewport;
}

std::optional<Vec2> Viewpoint::ToPlane(const Mat4& placement, Vec2 screenPoint) const {
    const glm::dmat4 matrix = glm::dmat4(_projection) * glm::dmat4(placement);
    const auto withoutDepth = [](const glm::dvec4& column) { return glm::dvec3(column.x, column.y, column.w); };
    // Points of the plane have z = 0, so the third column adds nothing; dropping the depth row too
    // leaves an invertible 3x3 matrix.
    const glm::dmat3 planeToScreen(withoutDepth(matrix[0]), withoutDepth(matrix[1]), withoutDepth(matrix[3]));
    // Zero, subnormal, infinite and NaN determinants all end here, as for a plane seen edge-on.
    if (!std::isnormal(glm::determinant(planeToScreen))) {
        return std::nullopt;
    }
    const glm::dvec3 point = glm::inverse(planeToScreen) * glm::dvec3(screenPoint, 1);
    return point.z > 0 ? std::optional<Vec2>(glm::dvec2(point) / point.z) : std::nullopt;
}

bool Viewpoint::Hits(const Node& node, const Rect& area, Vec2 screenPoint) const {
    const std::optional<Vec2> point = ToPlane(node.WorldMatrix(), screenPoint);
    return point && area.Contains(*point);
}

} // namespace kelmora
