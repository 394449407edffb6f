/*
 * Turns numbers, rotations, rays and boxes from one form into another, without state, and gives
 * degenerate input a defined result.
 */
#include "engine/math/math.hpp"

#include <limits>

namespace kelmora {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it is undefined. The clamp works in double,
    // which holds both int limits exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, AXIS_UP) * glm::angleAxis(radians.x, AXIS_RIGHT) *
           glm::angleAxis(radians.z, AXIS_FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = -m[2][1];
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 radians(std::atan2(sinX, cosX), 0, 0);
    if (cosX > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, Y and Z turn about the same axis; Y takes all of it.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }

    const auto wrap = [](float angle) {
        const float degrees = glm::degrees(angle);
        // atan2 gives -180..180, so -90 becomes 270. A tiny negative from rounding becomes 0
        // instead of almost 360.
        return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NO_ROTATION;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // With `up` along `forward` the cross product vanishes, so another reference is needed.
        // For a `forward` of (0, 1, 0) it is (0, 1, -1), which keeps X at (1, 0, 0).
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? AXIS_FORWARD * -z.y + AXIS_UP : AXIS_UP, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(Direction, normal);
    if (std::abs(approach) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = glm::dot(point - Origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values stop the axes from cancelling out: a unit cube turned 45 degrees about Y
    // becomes about 1.41 wide.
    const Vec3 size =
        glm::abs(Vec3(matrix[0])) * Size.x + glm::abs(Vec3(matrix[1])) * Size.y + glm::abs(Vec3(matrix[2])) * Size.z;
    return {Vec3(matrix * Vec4(Center, 1)), size};
}

} // namespace kelmora
