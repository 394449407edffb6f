#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Marks a rectangle that the tooltip keeps clear of while the rectangle is on screen, such as a widget of a HUD. The
/// tooltip looks for these each time it is shown, and puts itself where it covers the least of them.
class TooltipKeepOut final : public Component {
    KELMORA_COMPONENT(TooltipKeepOut)
};

} // namespace kelmora
