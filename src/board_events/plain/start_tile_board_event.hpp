#pragma once

#include "board_events/board_event.hpp"
#include "engine/core/object.hpp"

namespace kelmora {

/// Pays a lap for each step on to the start, also backwards. It releases the walk's locks at every stop, on any tile:
/// the start is the first tile, so that this comes before the events that take them again.
class StartTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnPlayerSteppedOnTile(int index);
    void OnPlayerStoppedOnTile();

    std::shared_ptr<BoardContext> _context;
};

} // namespace kelmora
