#pragma once

#include "content/assets/asset_services.hpp"
#include "engine/core/signal.hpp"
#include "quiz/location/ix_location.hpp"

namespace kelmora {

/// The section of the world that a map shows: the square whose bottom left corner is the box's, and whose side is the
/// box's larger span. The rectangles given to it are square too.
class GeoMapControllerContext {
public:
    /// A box that reaches past 180 degrees east is moved back west.
    GeoMapControllerContext(Coordinate boundingBoxPointA, Coordinate boundingBoxPointB,
                            std::vector<Coordinate> pins = {});

    /// The tiles of a square grid, row by row from the south. They may lie past the world's last row or column.
    const std::vector<MapTileId>& TileIds() const { return _tileIds; }
    int GridSize() const { return _gridSize; }
    /// By how much a grid as wide as the map must grow for the box to fill the map.
    float ScaleFactor() const { return _scaleFactor; }
    /// Placed once the tiles are there.
    const std::vector<Coordinate>& Pins() const { return _pins; }

    /// From the rectangle's bottom left corner.
    Vec2 GetMapPixelPositionFromCoordinate(const Coordinate& coordinate, const Rect& rect) const;
    /// From a point of the map, with each axis in 0..1.
    Coordinate GetCoordinateFromNormalizedMapPosition(Vec2 normalizedTexturePos) const;
    /// Where the scaled grid's bottom left corner lies, seen from the map's.
    Vec2 CalculateMapOffset(const Rect& rect) const;

    /// Raised when the tiles and the pins are laid out.
    Signal<> OnInitialized;

private:
    std::vector<MapTileId> _tileIds;
    std::vector<Coordinate> _pins;
    int _gridSize = 1;
    float _scaleFactor = 1;
    /// In the map's own space.
    glm::dvec2 _corner{0};
    double _side = 1;
};

} // namespace kelmora
