#include "quiz/geo_map/geo_map_controller_context.hpp"

#include "frame/core/constants.hpp"
#include "quiz/location/coordinate_extensions.hpp"

namespace kelmora {

namespace {

using Constants::GeoMap::TILE_SIZE;

/// Keeps a box that ends on a tile's edge from reaching into the next tile.
constexpr double EDGE_TOLERANCE = 0.000001;
/// What a box without any extent shows: a few dozen kilometres.
constexpr double SMALLEST_SIDE = 0.001;
/// The world's tiles in a row; a map has no more pictures than fill it.
constexpr int LARGEST_GRID = static_cast<int>(1 / TILE_SIZE);

glm::dvec2 Normalised(const Coordinate& coordinate) {
    return {CoordinateExtensions::NormalizedLng(coordinate), CoordinateExtensions::NormalizedLat(coordinate)};
}

MapTileId TileAt(glm::dvec2 point) {
    return {TruncateToInt(point.x / TILE_SIZE), TruncateToInt(point.y / TILE_SIZE)};
}

} // namespace

GeoMapControllerContext::GeoMapControllerContext(Coordinate boundingBoxPointA, Coordinate boundingBoxPointB,
                                                 std::vector<Coordinate> pins)
    : _pins(std::move(pins)) {
    const double overhang = std::max(boundingBoxPointB.Lng - 180, 0.0);
    boundingBoxPointA.Lng -= overhang;
    boundingBoxPointB.Lng -= overhang;

    const glm::dvec2 a = Normalised(boundingBoxPointA);
    const glm::dvec2 b = Normalised(boundingBoxPointB);
    _corner = glm::min(a, b);
    _side = std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), SMALLEST_SIDE});

    const MapTileId first = TileAt(_corner + EDGE_TOLERANCE);
    // The whole square shows, so the grid must reach past the box along its shorter span too.
    const MapTileId last = TileAt(_corner + _side - EDGE_TOLERANCE);
    _gridSize = std::clamp(std::max(last.X - first.X, last.Y - first.Y) + 1, 1, LARGEST_GRID);
    for (int row = 0; row < _gridSize; ++row) {
        for (int column = 0; column < _gridSize; ++column) {
            _tileIds.push_back({first.X + column, first.Y + row});
        }
    }
    _scaleFactor = static_cast<float>(_gridSize * TILE_SIZE / _side);
}

Vec2 GeoMapControllerContext::GetMapPixelPositionFromCoordinate(const Coordinate& coordinate, const Rect& rect) const {
    return Vec2((Normalised(coordinate) - _corner) / _side) * rect.Size;
}

Coordinate GeoMapControllerContext::GetCoordinateFromNormalizedMapPosition(Vec2 normalizedTexturePos) const {
    return CoordinateExtensions::FromNormalised(_corner + _side * glm::dvec2(normalizedTexturePos));
}

Vec2 GeoMapControllerContext::CalculateMapOffset(const Rect& rect) const {
    const glm::dvec2 gridCorner = glm::dvec2(_tileIds.front().X, _tileIds.front().Y) * TILE_SIZE;
    return Vec2((gridCorner - _corner) / _side) * rect.Size;
}

} // namespace kelmora
