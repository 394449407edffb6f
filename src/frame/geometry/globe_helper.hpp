#pragma once

#include "engine/math/math.hpp"

#include <numbers>

/// A coordinate is (latitude, longitude) in degrees. The north pole lies on +Y, longitude 0 on -Z and 90 on +X.
namespace kelmora::GlobeHelper {

inline constexpr float LongitudeOffset = std::numbers::pi_v<float> / 2;

Vec3 GetSphericalCoordsFromLatLong(Vec2 cityCoordinates, float globeRadius);
/// For a point of the unit sphere. The longitude lies above -90 and up to 270.
Vec2 GetCoordinateFromPositionOnSphere(Vec3 positionOnSphere);
/// The signed change along the shorter way, for longitudes within one turn of each other.
float GetShortestLngPath(float from, float to);

} // namespace kelmora::GlobeHelper
