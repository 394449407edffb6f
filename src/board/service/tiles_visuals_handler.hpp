#pragma once

#include "board/model/tile_type.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/math.hpp"

#include <vector>

namespace kelmora {

class SplineContainer;
class Sprite;
class Template;
class Tile;

/// The tiles that stand in the scene. A bonus replaces a tile with another, so keep its index rather than its handle.
class ITilesVisualsHandler {
public:
    virtual ~ITilesVisualsHandler() = default;

    virtual void Show(int areaId) = 0;
    virtual void Cleanup() = 0;

    /// Both throw for a type that no registry lists.
    virtual std::shared_ptr<Template> LoadTile(TileType type) const = 0;
    virtual std::shared_ptr<Sprite> LoadTileIcon(TileType type) const = 0;

    /// Empty for an index off the board.
    virtual Ref<Tile> GetTile(int index) const = 0;
    virtual Ref<Tile> GetClosestTile(Vec3 worldPos) const = 0;
    /// The tiles of a walk round the loop, in order, without the one that it starts from.
    virtual std::vector<Ref<Tile>> GetTiles(int from, int steps) const = 0;
    virtual const std::vector<Ref<Tile>>& GetAllTiles() const = 0;

    /// Hides a tile behind an empty-looking placeholder, or brings it back.
    virtual void ToggleSwapTile(int index, bool state) = 0;
    /// Both act on the placeholder, if there is one.
    virtual void SwapTileGlow(int index) = 0;
    virtual void SwapTileSetActive(int index, bool state) = 0;

    virtual void ReplaceTile(int tileIndex, const std::shared_ptr<Template>& tile) = 0;
    virtual void RestoreTile(int tileIndex) = 0;

    /// Closed, through every fourth tile.
    virtual Ref<SplineContainer> GetSpline() const = 0;
    /// Bounces the tiles one after another, both ways round from that one.
    virtual void AnimateWave(int startTileIndex) = 0;
    virtual std::vector<Ref<Tile>> GetTilesOfType(TileType type) const = 0;
};

} // namespace kelmora
