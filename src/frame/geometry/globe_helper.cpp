/*
 * Converts between coordinates in degrees and points on a globe, and finds the shorter turn
 * between two longitudes. One conversion subtracts the quarter-turn offset that the other adds
 * back, so both must change together.
 */
#include "frame/geometry/globe_helper.hpp"

namespace kelmora::GlobeHelper {

Vec3 GetSphericalCoordsFromLatLong(Vec2 cityCoordinates, float globeRadius) {
    const float latitude = glm::radians(cityCoordinates.x);
    const float longitude = glm::radians(cityCoordinates.y) - LongitudeOffset;
    const float ringRadius = std::cos(latitude) * globeRadius;
    return {ringRadius * std::cos(longitude), std::sin(latitude) * globeRadius, ringRadius * std::sin(longitude)};
}

Vec2 GetCoordinateFromPositionOnSphere(Vec3 positionOnSphere) {
    // Rounding can leave a unit vector's height just past 1, where `asin` would return NaN.
    const float latitude = std::asin(std::clamp(positionOnSphere.y, -1.0f, 1.0f));
    const float longitude = std::atan2(positionOnSphere.z, positionOnSphere.x) + LongitudeOffset;
    return glm::degrees(Vec2(latitude, longitude));
}

float GetShortestLngPath(float from, float to) {
    const float change = to - from;
    // From 170 to -170 the change is -340; subtracting -360 leaves 20.
    return std::abs(change) > 180 ? change - std::copysign(360.0f, change) : change;
}

} // namespace kelmora::GlobeHelper
