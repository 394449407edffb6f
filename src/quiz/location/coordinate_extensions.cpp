/*
 * Converts degrees to the unit square and back, and measures distances on a sphere. NormalizedLat
 * and FromNormalised are inverses within the clamped latitudes, so they must keep using the same
 * two height constants.
 */
#include "quiz/location/coordinate_extensions.hpp"

#include <numbers>

namespace kelmora {

namespace {

using std::numbers::pi;

constexpr double EARTH_RADIUS_KM = 6371;
/// The projection's height at the greatest latitude, and twice that: nearly, but not quite, pi and 2 pi.
constexpr double HALF_MAP_HEIGHT = 3.1415926535884564;
constexpr double MAP_HEIGHT = 6.283185307176911;

double Radians(double degrees) {
    return degrees * pi / 180;
}

double Haversine(double degrees) {
    const double sine = std::sin(Radians(degrees) / 2);
    return sine * sine;
}

} // namespace

double CoordinateExtensions::NormalizedLng(const Coordinate& c) {
    return (std::clamp(c.Lng, -180.0, 180.0) + 180) / 360;
}

double CoordinateExtensions::NormalizedLat(const Coordinate& c) {
    // The clamp keeps the tangent and its logarithm finite near the poles. Latitude 0 gives log(1)
    // = 0 and so lands at 0.5.
    const double latitude = std::clamp(c.Lat, MERCATOR_MIN_LATITUDE, MERCATOR_MAX_LATITUDE);
    return (std::log(std::tan(pi / 4 + Radians(latitude) * 0.5)) + HALF_MAP_HEIGHT) / MAP_HEIGHT;
}

Coordinate CoordinateExtensions::FromNormalised(Vec2 normalised) {
    // Undoes NormalizedLat step by step: 0.5 gives exp(0) = 1, whose arctangent is a quarter of
    // pi, and so latitude 0.
    const double angle = std::atan(std::exp(double{normalised.y} * MAP_HEIGHT - HALF_MAP_HEIGHT));
    return {.Lat = (angle - pi / 4) * 2 * 180 / pi, .Lng = double{normalised.x} * 360 - 180};
}

double CoordinateExtensions::DistanceKm(const Coordinate& from, const Coordinate& to) {
    const double sum = Haversine(to.Lat - from.Lat) +
                       std::cos(Radians(from.Lat)) * std::cos(Radians(to.Lat)) * Haversine(to.Lng - from.Lng);
    // Rounding can take opposite points just past 1.
    const double h = std::clamp(sum, 0.0, 1.0);
    // For points a quarter of the globe apart h is 0.5, the angle is half of pi and the result
    // about 10,008 km.
    return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * EARTH_RADIUS_KM;
}

} // namespace kelmora
