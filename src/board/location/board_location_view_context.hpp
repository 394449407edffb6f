/*
 * Names the view it belongs to and carries no data.
 */
#pragma once

#include "frame/views/view_context.hpp"

namespace kelmora {

struct BoardLocationViewContext final : ViewContext {
    ViewType Type() const override { return ViewType::BoardLocation; }
};

} // namespace kelmora
