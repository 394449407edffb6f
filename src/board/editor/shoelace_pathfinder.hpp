#pragma once

#include "engine/scene/node.hpp"

#include <span>

namespace kelmora {

class Tile;

namespace ShoelacePathfinder {

/// Orders the enabled tiles on and below a node into a loop: from the start tile always to the nearest one left, and
/// clockwise seen from above. Warns and gives nothing when there are none.
std::vector<Ref<Tile>> FindPath(const Node& tilesParent);

/// Twice the area that the loop encloses on the ground; negative when it runs clockwise.
float CalculateShoelaceFormulaSignedArea(std::span<const Ref<Tile>> orderedLoop);

} // namespace ShoelacePathfinder
} // namespace kelmora
