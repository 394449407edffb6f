/*
 * Builds the loop greedily from positions alone: each tile that is taken leaves the list of
 * remaining ones, and the nearest of those comes next. Only when all are placed does the sign of
 * the enclosed area tell whether the order has to be turned round.
 */
#include "board/editor/shoelace_pathfinder.hpp"

#include "board/tiles/tile.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora::ShoelacePathfinder {
namespace {

using Tiles = std::vector<Ref<Tile>>;

Tiles::iterator FindStart(Tiles& tiles) {
    const auto start =
        std::ranges::find(tiles, TileType::Start, [](const Ref<Tile>& tile) { return tile->GetTileType(); });
    if (start != tiles.end()) {
        return start;
    }
    Logger().Warning("No tile is marked as a Start tile. Will default to the first tile found.");
    return tiles.begin();
}

// Of equally near tiles the first wins. An empty list gives its end, which is what stops the loop
// in `FindPath`.
Tiles::iterator FindNearest(Tiles& tiles, Vec3 position) {
    const auto distance = [position](const Ref<Tile>& tile) {
        return glm::distance(position, tile->GetNode().Position());
    };
    return std::ranges::min_element(tiles, {}, distance);
}

} // namespace

Tiles FindPath(const Node& tilesParent) {
    Tiles left = tilesParent.GetAllInChildren<Tile>();
    std::erase_if(left, [](const Ref<Tile>& tile) { return !tile->Enabled(); });
    if (left.empty()) {
        Logger().Warning("No tiles found.");
        return {};
    }

    Tiles path;
    for (auto next = FindStart(left); next != left.end(); next = FindNearest(left, path.back()->GetNode().Position())) {
        path.push_back(*next);
        left.erase(next);
    }
    // The start tile stays first and only the rest turns round: 0 1 2 3 becomes 0 3 2 1.
    if (CalculateShoelaceFormulaSignedArea(path) > 0) {
        std::reverse(path.begin() + 1, path.end());
    }
    return path;
}

float CalculateShoelaceFormulaSignedArea(std::span<const Ref<Tile>> orderedLoop) {
    float area = 0;
    for (size_t i = 0; i < orderedLoop.size(); ++i) {
        const Vec3 here = orderedLoop[i]->GetNode().Position();
        const Vec3 next = orderedLoop[(i + 1) % orderedLoop.size()]->GetNode().Position();
        // The unit square (0,0), (1,0), (1,1), (0,1) in x and z sums to 0 + 1 + 1 + 0 = 2.
        area += here.x * next.z - next.x * here.z;
    }
    return area;
}

} // namespace kelmora::ShoelacePathfinder
