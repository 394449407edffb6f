#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

/// The way onto the location mini-game's board.
class IBoardLocationService {
public:
    virtual ~IBoardLocationService() = default;

    virtual void Initialize() = 0;
    virtual void Clear() = 0;
    virtual Task<> LoadContent(int id) = 0;
    virtual void LoadView() = 0;
};

} // namespace kelmora
