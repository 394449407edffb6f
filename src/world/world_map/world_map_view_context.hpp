/*
 * Marks a view context as the world map's, without further data.
 */
#pragma once

#include "frame/views/view_context.hpp"

namespace kelmora {

struct WorldMapViewContext final : ViewContext {
    ViewType Type() const override { return ViewType::WorldMap; }
};

} // namespace kelmora
