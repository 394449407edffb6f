#pragma once

#include "engine/render/render_settings.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// The fog that an area's object asks for. It does nothing by itself.
class AreaFogSettings final : public Component {
public:
    kelmora::Color Color;
    FogMode Mode = FogMode::Linear;
    float Start = 0;
    float End = 0;
    float Density = 0;

    KELMORA_COMPONENT(AreaFogSettings, Color, Mode, Start, End, Density)
};

} // namespace kelmora
