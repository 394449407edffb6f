#pragma once

#include "board/service/board_query_handler.hpp"

namespace kelmora {

class BoardQueryHandler final : public IBoardQueryHandler {
public:
    explicit BoardQueryHandler(std::shared_ptr<const BoardContext> context) : _context(std::move(context)) {}

    int GetNextTileOfType(int currentIndex, TileType type) const override;
    int GetNextNonEmptyTile(int currentIndex) const override;
    int GetRandomMatchingTileInRollRange(int currentIndex, const Predicate& predicate) const override;
    int GetRandomEmptyTile(int excludedIndex) const override;

private:
    /// Looks once round the loop, from the tile after `index` to that tile itself.
    int FirstAfter(int index, const std::function<bool(int index, TileType type)>& matches) const;

    std::shared_ptr<const BoardContext> _context;
};

} // namespace kelmora
