/*
 * Raises HospitalTileLanded when the pawn stops on a hospital tile. It asks the pin for its tile
 * instead of using the event's index, so the pin must already be on the new tile when the stop is
 * raised.
 */
#include "board_events/plain/hospital_tile_board_event.hpp"

#include "board/service/current_board.hpp"
#include "frame/events/events.hpp"

namespace kelmora {

void HospitalTileBoardEvent::Initialize(std::shared_ptr<BoardContext>) {
    Events::Board::PlayerStoppedOnTile.Add(this, &HospitalTileBoardEvent::OnPlayerStoppedOnTile);
}

void HospitalTileBoardEvent::Cleanup() {
    Events::Board::PlayerStoppedOnTile.RemoveAll(this);
}

void HospitalTileBoardEvent::OnPlayerStoppedOnTile() {
    if (CurrentBoard()->Pin()->GetCurrentTile().Type == TileType::Hospital) {
        Events::Board::HospitalTileLanded.Raise();
    }
}

} // namespace kelmora
