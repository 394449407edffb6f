#pragma once

#include "board_events/board_event.hpp"
#include "engine/core/object.hpp"

namespace kelmora {

/// A stop on an empty tile pays a few coins, and whatever a landmark has put there.
class EmptyTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void PlayerStoppedOnTile(int index);

    std::shared_ptr<BoardContext> _context;
};

} // namespace kelmora
