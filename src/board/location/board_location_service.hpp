#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

/// The way to the location mini-game, which is a board in a scene of its own.
class IBoardLocationService {
public:
    virtual ~IBoardLocationService() = default;

    virtual void Initialize() = 0;
    virtual void Clear() = 0;
    virtual Task<> LoadContent(int id) = 0;
    /// Leaves the current view for the mini-game's.
    virtual void LoadView() = 0;
};

} // namespace kelmora
