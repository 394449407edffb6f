/*
 * Answers searches over the tiles in the shared context, which it reads and never changes. Three
 * of the four queries go through FirstAfter, each with its own test; the one for the roll range
 * collects every match and picks one at random.
 */
#include "board/service/impl/board_query_handler.hpp"

#include "engine/core/random.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

bool IsContinent(TileType type) {
    // Relies on the continents standing together in the enum, from Africa to Antarctica; a type
    // inserted between them would count as a continent.
    return type >= TileType::ContinentAfrica && type <= TileType::ContinentAntarctica;
}

} // namespace

int BoardQueryHandler::GetNextTileOfType(int currentIndex, TileType type) const {
    return FirstAfter(currentIndex, [type](int, TileType candidate) {
        return type == TileType::ContinentAny ? IsContinent(candidate) : candidate == type;
    });
}

int BoardQueryHandler::GetNextNonEmptyTile(int currentIndex) const {
    return FirstAfter(currentIndex,
                      [](int, TileType type) { return type != TileType::Empty && type != TileType::Start; });
}

int BoardQueryHandler::GetRandomMatchingTileInRollRange(int currentIndex, const Predicate& predicate) const {
    std::vector<int> candidates;
    // The check for an empty board keeps Around and the index below from being used when there are
    // no tiles.
    for (int steps = Constants::MinRoll; steps < Constants::MaxRoll && !_context->Tiles.empty(); ++steps) {
        const int index = _context->Around(currentIndex, steps);
        if (predicate(_context->Tiles[index])) {
            candidates.push_back(index);
        }
    }
    Logger().Debug("Found {} matching tiles in roll range.", candidates.size());
    return candidates.empty() ? NO_TILE : Random::Pick(candidates);
}

int BoardQueryHandler::GetRandomEmptyTile(int excludedIndex) const {
    // Starts at a random tile and takes the first that fits from there. FirstAfter begins one past
    // its index, hence the - 1: a start of 5 passes 4 and looks at 5 first.
    const int start = Random::Range(0, _context->TileCount());
    return FirstAfter(start - 1, [excludedIndex](int index, TileType type) {
        return type == TileType::Empty && index != excludedIndex;
    });
}

int BoardQueryHandler::FirstAfter(int index, const std::function<bool(int, TileType)>& matches) const {
    // Counts up to the number of tiles inclusive, so the start is tried last: on 40 tiles from 10
    // it goes 11 to 39, then 0 to 10. With no tiles the loop never runs.
    for (int steps = 1; steps <= _context->TileCount(); ++steps) {
        const int candidate = _context->Around(index, steps);
        if (matches(candidate, _context->Tiles[candidate].Type)) {
            return candidate;
        }
    }
    return NO_TILE;
}

} // namespace kelmora
