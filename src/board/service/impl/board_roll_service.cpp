/*
 * Gives random rolls and counts the stops in a row on tiles without an interesting event. When the
 * count reaches its limit, GetRoll aims at an interesting tile instead. The count falls back to
 * zero on landing on such a tile, not on rolling, so rolls stay rigged until that happens.
 */
#include "board/service/impl/board_roll_service.hpp"

#include "board/model/tile_type_extensions.hpp"
#include "board/service/current_board.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

int BoardRollService::GetRoll() {
    const bool isRigged = _rollsWithoutEvent >= Constants::MaxRollsWithoutEvent;
    // The upper end of Range is exclusive, hence the + 1 that lets MaxRoll come up.
    const int roll = isRigged ? RiggedRoll() : Random::Range(Constants::MinRoll, Constants::MaxRoll + 1);
    Logger().Info("RollService - Rolled {} - Rigged: {}", roll, BoolText(isRigged));
    return roll;
}

void BoardRollService::OnAdded() {
    // Unsubscribes first, so that being added twice does not count each stop twice.
    OnRemoved();
    Events::Board::PlayerStoppedOnTile.Add(this, &BoardRollService::OnPlayerStoppedOnTile);
}

void BoardRollService::OnRemoved() {
    Events::Board::PlayerStoppedOnTile.RemoveAll(this);
}

int BoardRollService::RiggedRoll() {
    const auto board = CurrentBoard();
    const int target = board->Pin()->GetRandomInterestingTileInRollRange();
    if (target == IBoardQueryHandler::NO_TILE) {
        return Constants::MinRoll;
    }
    int steps = target - board->Pin()->GetCurrentTileIndex();
    // A target past the end of the loop has a lower index: from 38 to 3 on 40 tiles is -35, and +
    // 40 makes 5 steps.
    if (steps < 0) {
        steps += static_cast<int>(board->Tiles()->GetAllTiles().size());
    }
    return std::clamp(steps, Constants::MinRoll, Constants::MaxRoll);
}

void BoardRollService::OnPlayerStoppedOnTile() {
    if (TileTypeExtensions::HasInterestingEvent(CurrentBoard()->Pin()->GetCurrentTile().Type)) {
        _rollsWithoutEvent = 0;
        Logger().Info("RollService - Landed on non-empty tile");
    } else {
        Logger().Info("RollService - Landed on empty tile: {}", ++_rollsWithoutEvent);
    }
}

} // namespace kelmora
