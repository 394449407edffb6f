#pragma once

#include "board/model/board_context.hpp"

/// From what stands in a scene to its entry in a board file: the world's position and angles, and its own scale.
namespace kelmora {

class Tile;
class UpgradeController;

namespace TileMapper {
TileState MapTileState(const Tile& tile);
}

namespace UpgradeMapper {
UpgradeState MapUpgradeState(const UpgradeController& landmark);
}

} // namespace kelmora
