#pragma once

#include "board/model/board_context.hpp"

namespace kelmora {

/// What happens on one type of tile. The board makes one event for each type that it holds.
class IBoardEvent {
public:
    virtual ~IBoardEvent() = default;

    /// Subscribes to the board's signals.
    virtual void Initialize(std::shared_ptr<BoardContext> context) = 0;
    virtual void Cleanup() = 0;
};

} // namespace kelmora
