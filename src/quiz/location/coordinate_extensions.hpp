#pragma once

#include "quiz/location/ix_location.hpp"

namespace kelmora {

/// Between degrees and the map's own space: the Web-Mercator square scaled to 0..1, x from the west, y from the south.
namespace CoordinateExtensions {

inline constexpr double MERCATOR_MAX_LATITUDE = 85.0511287798;
inline constexpr double MERCATOR_MIN_LATITUDE = -MERCATOR_MAX_LATITUDE;

/// Both clamp to the square.
double NormalizedLng(const Coordinate& c);
double NormalizedLat(const Coordinate& c);
/// Does not clamp: an x above 1 lies east of 180 degrees.
Coordinate FromNormalised(Vec2 normalised);

/// Along the great circle.
double DistanceKm(const Coordinate& from, const Coordinate& to);

} // namespace CoordinateExtensions

} // namespace kelmora
