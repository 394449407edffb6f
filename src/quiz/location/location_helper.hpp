#pragma once

#include "quiz/location/ix_location.hpp"

namespace kelmora {

/// Chooses the part of the world that a quiz's map shows. A box without both corners, or a place without coordinates,
/// makes these throw.
namespace LocationHelper {

/// The box of the continent that holds the place; among several, or when none does, the one with the nearest centre.
BoundingBox GetClosestContinent(const Coordinate& location);
/// North America's box for no places.
BoundingBox GetEncapsulatingBoundingBox(const std::vector<std::shared_ptr<IxLocation>>& locations);

/// In degrees, on every side.
void AddPadding(BoundingBox& bounds, double padding);
/// By one and a half times the larger span.
void AddDynamicPadding(BoundingBox& bounds);
/// Grows a narrow box north-east until it reaches into that many map tiles, and any box a quarter tile south-west.
void CeilToTiles(BoundingBox& bounds, int tilesCount);

} // namespace LocationHelper

} // namespace kelmora
