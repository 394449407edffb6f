#pragma once

namespace kelmora {

/// The city round the board.
class IBoardEnvironmentHandler {
public:
    virtual ~IBoardEnvironmentHandler() = default;

    /// Replaces the one before; throws for an area without one.
    virtual void Show(int boardId) = 0;
    virtual void Cleanup() = 0;
};

} // namespace kelmora
