/*
 * Declares the pin's side of the board: the pawn's moves and looks, and the tile it stands on.
 * Tile data comes from the shared context, which this class can only read, and the position from
 * the saved stats.
 */
#pragma once

#include "board/service/pin_handler.hpp"

namespace kelmora {

class PinHandler final : public IPinHandler {
public:
    explicit PinHandler(std::shared_ptr<const BoardContext> context) : _context(std::move(context)) {}

    /// Brings a saved index from a larger board on to this one, and gives it.
    int ClampSavedIndex();

    void Show() override;
    bool CanMove(MovementBlockReason& reason) override;
    // Clamps first, since an index saved on a larger board may have no tile here. It neither
    // animates nor triggers the tile's event.
    void SetAtCurrentTile() override { SetTile(ClampSavedIndex(), false, false); }
    void SetTile(int index, bool animate, bool triggerEvent) override;
    void Move(int steps) override;

    Vec3 GetPosition() override;
    // An index outside the tiles makes at() throw, so a saved index needs ClampSavedIndex first.
    TileState GetCurrentTile() const override { return _context->Tiles.at(GetCurrentTileIndex()); }
    int GetCurrentTileIndex() const override;

    void SetVisible(bool state) override;
    void Drop() override;
    void Sparkle() override;
    void Jump() override;
    Ref<PlayerPawn> GetPawn() override;

    int GetNextTileIndexByType(TileType type) const override;
    int GetNextNonEmptyTile() const override;
    int GetRandomInterestingTileInRollRange() const override;

private:
    std::shared_ptr<const BoardContext> _context;
    Ref<PlayerPawn> _pawn;
};

} // namespace kelmora
