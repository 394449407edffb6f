#pragma once

#include "board/model/board_context.hpp"

#include <functional>

namespace kelmora {

/// Searches forwards round the loop. Each gives a tile's index, or `NO_TILE`.
class IBoardQueryHandler {
public:
    static constexpr int NO_TILE = -1;
    using Predicate = std::function<bool(const TileState&)>;

    virtual ~IBoardQueryHandler() = default;

    /// The current tile is looked at last. `ContinentAny` stands for all seven continents.
    virtual int GetNextTileOfType(int currentIndex, TileType type) const = 0;
    /// The start counts as empty.
    virtual int GetNextNonEmptyTile(int currentIndex) const = 0;
    /// Among the nine tiles ahead.
    virtual int GetRandomMatchingTileInRollRange(int currentIndex, const Predicate& predicate) const = 0;
    virtual int GetRandomEmptyTile(int excludedIndex) const = 0;
};

} // namespace kelmora
