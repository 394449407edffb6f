#pragma once

#include "board_events/board_event.hpp"
#include "engine/core/ref.hpp"

namespace kelmora {

class LocationMiniGameTile;
class Tile;

/// Counts the passes over the bus stop. Once there are enough the bus stands there, and a tap on the tile leaves for
/// the location mini-game. It also ends the turn on every stop on which no event has taken over.
class LocationMiniGameTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnPlayerSteppedOnTile(int index);
    void OnPlayerStoppedOnTile();
    void OnPlayerClickedOnTile(Ref<Tile> tile);
    void OnInputLockToggled(bool isLocked) { _wasLockedSinceStep = isLocked; }

    void SetCurrentUnlocks(LocationMiniGameTile& tile, int count);
    void CheckTileState(LocationMiniGameTile& tile);

    std::shared_ptr<BoardContext> _context;
    /// Every stop follows a step at once, so a lock taken since then is an event's, and not the walk's.
    bool _wasLockedSinceStep = false;
};

} // namespace kelmora
