#pragma once

#include "board/model/board_context.hpp"
#include "engine/core/checked_ptr.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

class IBoardDefinitionLoader {
public:
    virtual ~IBoardDefinitionLoader() = default;

    virtual void Initialize(std::shared_ptr<BoardContext> context) = 0;
    /// Done when it returns. A missing or faulty file fails it, and leaves the context as it was.
    virtual Task<> Load(int id) = 0;
    /// Leaves the landmarks.
    virtual void Unload() = 0;
};

/// Fills the context from the board files that ship with the game.
class BoardDefinitionLoader final : public IBoardDefinitionLoader, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override { _context = std::move(context); }
    Task<> Load(int id) override;
    void Unload() override;

private:
    CheckedPtr<BoardContext> _context;
};

} // namespace kelmora
