#pragma once

#include "frame/views/view_context.hpp"

namespace kelmora {

struct BoardViewContext final : ViewContext {
    explicit BoardViewContext(bool appStart) : AppStart(appStart) {}
    ViewType Type() const override { return ViewType::Board; }

    /// False when the player comes back from another board, and once the view has run its start-up step.
    bool AppStart;
};

} // namespace kelmora
