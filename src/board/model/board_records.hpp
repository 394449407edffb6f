#pragma once

#include "board/model/tile_type.hpp"

#include <vector>

/// Records of the board's model that the game itself has no use for.
namespace kelmora {

struct BoardMoveData {
    int StartTileIndex = 0;
    TileType StartTileType = TileType::Unknown;
    int EndTileIndex = 0;
    TileType EndTileType = TileType::Unknown;
    int stepsTaken = 0;
};

struct NewTilesState {
    std::vector<TileType> TileTypes;
};

} // namespace kelmora
