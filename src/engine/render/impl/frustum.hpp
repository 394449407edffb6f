#pragma once

#include "engine/math/math.hpp"

#include <array>

namespace kelmora {

/// The space that a matrix maps into view.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just off a corner.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), box.Center) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.Extents()) >= 0;
        });
    }

    /// May also be true for a triangle just off a corner.
    bool Touches(const std::array<Vec3, 3>& triangle) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return std::ranges::any_of(triangle, [&](Vec3 corner) { return glm::dot(plane, Vec4(corner, 1)) >= 0; });
        });
    }

    bool Holds(const Bounds& box) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), box.Center) + plane.w - glm::dot(glm::abs(Vec3(plane)), box.Extents()) >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace kelmora
