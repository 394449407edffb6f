/*
 * Moves the pawn and keeps its saved tile index in step. The index lives in the saved stats and
 * not here, so moves, jumps and queries start from the same stored value. Move and SetTile both
 * start the pawn first and then store the target, and GetPawn finds the pawn in the scene when it
 * is first needed.
 */
#include "board/service/impl/pin_handler.hpp"

#include "board/model/tile_type_extensions.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "board/service/saved_stats.hpp"
#include "board/tiles/tile.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/events/events.hpp"

namespace kelmora {

int PinHandler::ClampSavedIndex() {
    const int saved = GetCurrentTileIndex();
    // On a board of 40 tiles a saved 50 becomes 39 and a saved -3 becomes 0. The outer max also
    // turns the -1 of an empty board into 0.
    const int index = std::max(0, std::min(saved, _context->TileCount() - 1));
    // Writes to the stats only if the index had to change.
    if (index != saved) {
        SavedStats::Set(StatsType::CurrentTileIndex, index);
    }
    return index;
}

void PinHandler::Show() {
    SetAtCurrentTile();
    // Backward turns still to be played come from the saved stats, so the pawn is shown injured
    // again when the board is set up anew.
    if (SavedStats::Value(StatsType::BackwardTurns) > 0) {
        GetPawn()->Injure(true);
    }
}

bool PinHandler::CanMove(MovementBlockReason& reason) {
    using enum MovementBlockReason;
    const Ref<PlayerPawn> pawn = GetPawn();
    if (!pawn) {
        reason = NoPin;
    } else {
        // The reason is written on both paths, so the caller never reads a stale value; None means
        // that the pawn may move.
        reason = pawn->IsMoving() ? Moving : None;
    }
    return reason == None;
}

void PinHandler::SetTile(int index, bool animate, bool triggerEvent) {
    // The tile's event readies what it shows while the pawn flies there, as on a walk.
    if (animate && triggerEvent) {
        Events::Board::MoveToInitiated.Raise(index);
    }
    GetPawn()->Teleport(*CurrentBoard()->Tiles()->GetTile(index), animate, triggerEvent);
    SavedStats::Set(StatsType::CurrentTileIndex, index);
}

void PinHandler::Move(int steps) {
    if (steps == 0) {
        throw std::invalid_argument("A move needs at least one step.");
    }
    // A pending backward turn is used up by this move and flips its direction: with 2 such turns
    // left, a roll of 4 leaves 1 and moves by -4.
    if (SavedStats::Value(StatsType::BackwardTurns) > 0) {
        SavedStats::Add(StatsType::BackwardTurns, -1);
        steps = -steps;
    }
    const auto path = CurrentBoard()->Tiles()->GetTiles(GetCurrentTileIndex(), steps);
    // The end of the path is the target, so the tile lookup settles where the walk ends, and the
    // path must not be empty.
    const int target = path.back()->TileIndex();
    Events::Board::MoveToInitiated.Raise(target);
    GetPawn()->Move(path);
    // Stored without waiting for the walk, so GetCurrentTileIndex already gives the target while
    // the pawn is on its way.
    SavedStats::Set(StatsType::CurrentTileIndex, target);
}

Vec3 PinHandler::GetPosition() {
    return GetPawn()->GetNode().Position();
}

int PinHandler::GetCurrentTileIndex() const {
    return SavedStats::Value(StatsType::CurrentTileIndex);
}

void PinHandler::SetVisible(bool state) {
    GetPawn()->ToggleVisibility(state);
}

void PinHandler::Drop() {
    GetPawn()->FallDown();
}

void PinHandler::Sparkle() {
    GetPawn()->Sparkle();
}

void PinHandler::Jump() {
    GetPawn()->Jump(*CurrentBoard()->Tiles()->GetTile(GetCurrentTileIndex()));
}

// Searches inactive nodes too, because the pawn may be switched off in the scene, and switches it
// on when found. A failed search is not remembered: the result is empty and the next call searches
// again.
Ref<PlayerPawn> PinHandler::GetPawn() {
    if (!_pawn) {
        _pawn = Scenes::Find<PlayerPawn>(Inactive::Include);
        if (_pawn) {
            _pawn->SetActive(true);
        }
    }
    return _pawn;
}

int PinHandler::GetNextTileIndexByType(TileType type) const {
    return CurrentBoard()->Queries()->GetNextTileOfType(GetCurrentTileIndex(), type);
}

int PinHandler::GetNextNonEmptyTile() const {
    return CurrentBoard()->Queries()->GetNextNonEmptyTile(GetCurrentTileIndex());
}

int PinHandler::GetRandomInterestingTileInRollRange() const {
    const auto isInteresting = [](const TileState& tile) { return TileTypeExtensions::HasInterestingEvent(tile.Type); };
    return CurrentBoard()->Queries()->GetRandomMatchingTileInRollRange(GetCurrentTileIndex(), isInteresting);
}

} // namespace kelmora
