/*
 * Picks a box in degrees from a continent table or from the spread of some places, and widens it.
 * The padding methods work in plain degrees, while CeilToTiles goes through the map's 0..1 space
 * and back. The three that widen a box change it in place, so their order matters when they are
 * combined.
 */
#include "quiz/location/location_helper.hpp"

#include "engine/core/errors.hpp"
#include "frame/core/constants.hpp"
#include "quiz/location/coordinate_extensions.hpp"

namespace kelmora {

namespace {

using namespace CoordinateExtensions;

struct ContinentBox {
    bool Contains(const Coordinate& place) const {
        return South <= place.Lat && place.Lat <= North && West <= place.Lng && place.Lng <= East;
    }
    // Degrees of longitude and latitude count alike here, so the result serves for comparing
    // boxes, not as a length on the ground.
    double DistanceFromCentre(const Coordinate& place) const {
        return std::hypot(place.Lng - (West + East) / 2, place.Lat - (South + North) / 2);
    }
    BoundingBox Box() const { return {South, West, North, East}; }

    Continent Name;
    double South;
    double West;
    double North;
    double East;
};

constexpr ContinentBox NORTH_AMERICA{Continent::NorthAmerica, 6.204, -169.7495, 77.1886, -50.668};
// The boxes overlap, so one place may lie in several of them.
constexpr ContinentBox CONTINENTS[] = {
    {Continent::Africa, -38.3605, -21.3901, 39.7486, 63.5901},
    {Continent::Asia, -11.6325, 45.4068, 72.5443, 164.4883},
    {Continent::Europe, 34.2147, -26.312, 71.6806, 41.7932},
    NORTH_AMERICA,
    {Continent::SouthAmerica, -57.1969, -103.6558, 14.742, -18.6756},
    {Continent::Oceania, -50.3417, 109.4316, 12.0355, 179.998},
    {Continent::Antarctica, -83.1208, -28.0283, -57.2336, 62.9281},
};

constexpr double DYNAMIC_PADDING_FACTOR = 1.5;

} // namespace

BoundingBox LocationHelper::GetClosestContinent(const Coordinate& location) {
    const bool isInSome =
        std::ranges::any_of(CONTINENTS, [&](const ContinentBox& box) { return box.Contains(location); });
    ContinentBox closest = NORTH_AMERICA;
    double shortest = std::numeric_limits<double>::max();
    for (const ContinentBox& box : CONTINENTS) {
        // Once some box holds the place, the others no longer compete. Latitude 36, longitude 10
        // lies in both Africa's and Europe's boxes, about 37 and 17 degrees from their centres, so
        // Europe wins. On a tie the earlier entry stays.
        if ((!isInSome || box.Contains(location)) && box.DistanceFromCentre(location) < shortest) {
            closest = box;
            shortest = box.DistanceFromCentre(location);
        }
    }
    return closest.Box();
}

BoundingBox LocationHelper::GetEncapsulatingBoundingBox(const std::vector<std::shared_ptr<IxLocation>>& locations) {
    if (locations.empty()) {
        return NORTH_AMERICA.Box();
    }
    // Starting from a real place rather than from zeros keeps 0, 0 from being drawn into the box.
    // The early return above is what makes front() valid.
    Coordinate min = Require(locations.front()).Coordinates.value();
    Coordinate max = min;
    for (const auto& location : locations) {
        const Coordinate place = Require(location).Coordinates.value();
        min = {std::min(min.Lat, place.Lat), std::min(min.Lng, place.Lng)};
        max = {std::max(max.Lat, place.Lat), std::max(max.Lng, place.Lng)};
    }
    return {min.Lat, min.Lng, max.Lat, max.Lng};
}

void LocationHelper::AddPadding(BoundingBox& bounds, double padding) {
    const Coordinate min = bounds.Min.value();
    const Coordinate max = bounds.Max.value();
    // Corners may pass 90 or 180 degrees here; CeilToTiles later clamps such values when it
    // normalises them.
    bounds = {min.Lat - padding, min.Lng - padding, max.Lat + padding, max.Lng + padding};
}

void LocationHelper::AddDynamicPadding(BoundingBox& bounds) {
    const Coordinate min = bounds.Min.value();
    const Coordinate max = bounds.Max.value();
    // Spans of 4 and 10 degrees give a padding of 15 and a box of 34 by 40. A box around a single
    // place has no span and stays a point.
    AddPadding(bounds, DYNAMIC_PADDING_FACTOR * std::max(std::abs(max.Lat - min.Lat), std::abs(max.Lng - min.Lng)));
}

void LocationHelper::CeilToTiles(BoundingBox& bounds, int tilesCount) {
    using Constants::GeoMap::TILE_SIZE;
    const glm::dvec2 min(NormalizedLng(bounds.Min.value()), NormalizedLat(bounds.Min.value()));
    const glm::dvec2 max(NormalizedLng(bounds.Max.value()), NormalizedLat(bounds.Max.value()));
    // Only the width is measured, though the growth below applies to the height as well. For four
    // tiles and a box 1.5 wide, one is whole and two are missing, so the width becomes 1.5 + 2 +
    // 0.25 = 3.75. The lower limit of 0 keeps a wide box from shrinking.
    const double wholeTiles = std::floor((max.x - min.x) / TILE_SIZE);
    const double missingTiles = std::max(tilesCount - 1 - wholeTiles, 0.0);

    bounds.Min = FromNormalised(min - TILE_SIZE / 4);
    // The sum may exceed 1, and FromNormalised then gives a longitude east of 180 rather than
    // wrapping.
    bounds.Max = FromNormalised(max + TILE_SIZE * missingTiles);
}

} // namespace kelmora
