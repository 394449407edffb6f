#pragma once

#include "board/model/board_context.hpp"
#include "engine/core/ref.hpp"

namespace kelmora {

class PlayerPawn;

enum class MovementBlockReason { None, NoPin, NoTickets, Moving };
BOOST_DESCRIBE_ENUM(MovementBlockReason, None, NoPin, NoTickets, Moving)

/// The pawn's place on the loop. That place lives in the progression record alone, and is saved as a move begins.
class IPinHandler {
public:
    virtual ~IPinHandler() = default;

    /// Puts the pawn on its saved tile, injured while it owes backward turns.
    virtual void Show() = 0;
    virtual bool CanMove(MovementBlockReason& reason) = 0;
    /// Clamps the saved index to the board.
    virtual void SetAtCurrentTile() = 0;
    /// A teleport. Only an animated one can raise the step and stop signals.
    virtual void SetTile(int index, bool animate, bool triggerEvent) = 0;
    /// Walks; a backward turn that is owed is spent, and turns the walk round. `steps` must not be 0.
    virtual void Move(int steps) = 0;

    virtual Vec3 GetPosition() = 0;
    virtual TileState GetCurrentTile() const = 0;
    virtual int GetCurrentTileIndex() const = 0;

    virtual void SetVisible(bool state) = 0;
    virtual void Drop() = 0;
    virtual void Sparkle() = 0;
    virtual void Jump() = 0;
    virtual Ref<PlayerPawn> GetPawn() = 0;

    /// The searches of `IBoardQueryHandler`, from the pawn's tile.
    virtual int GetNextTileIndexByType(TileType type) const = 0;
    virtual int GetNextNonEmptyTile() const = 0;
    virtual int GetRandomInterestingTileInRollRange() const = 0;
};

} // namespace kelmora
