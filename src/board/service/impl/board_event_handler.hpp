#pragma once

#include "board_events/board_event.hpp"

namespace kelmora {

class IBoardEventHandler {
public:
    virtual ~IBoardEventHandler() = default;

    /// Cleans up the events of the board before.
    virtual void Initialise() = 0;
    virtual void Cleanup() = 0;
};

/// Makes the tile events that the loaded board needs, one of each class. They hear the board's signals in the order in
/// which their types first appear along the loop, and the release of the locks depends on that.
class BoardEventHandler final : public IBoardEventHandler {
public:
    explicit BoardEventHandler(std::shared_ptr<BoardContext> context) : _context(std::move(context)) {}

    void Initialise() override;
    void Cleanup() override;

private:
    void AddEventOf(TileType type);
    /// Unless the list holds one of that class.
    template <class Event>
    void Add();

    std::shared_ptr<BoardContext> _context;
    std::vector<std::shared_ptr<IBoardEvent>> _events;
};

} // namespace kelmora
