/*
 * Picks the edge smoothing and the shadow settings for a draw from the current quality level.
 */
#pragma once

#include "engine/graphics/gl.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"

namespace kelmora {

enum class Smoothing { None, Filtered, Multisampled };

struct QualityPreset {
    Smoothing Edges;
    int ShadowMapSize;
    bool HasWideShadowFilter;

    static QualityPreset For(DrawQuality wanted) {
        constexpr std::array<QualityPreset, RenderSettings::HIGHEST_QUALITY + 1> LEVELS = {{
            {Smoothing::None, 1024, false},
            {Smoothing::Filtered, 2048, false},
            {Smoothing::Multisampled, 2048, true},
        }};
        constexpr int HIGHEST_IN_SOFTWARE = 1;
        const int level = RenderSettings::Current().QualityLevel();
        if (wanted == DrawQuality::Best) {
            return LEVELS.back();
        }
        // Software rendering is held to level 1, so level 2 gives filtered edges and a 2048 map
        // there. The best quality has returned above and is not held back.
        return LEVELS.at(Gl::IsSoftware() ? std::min(level, HIGHEST_IN_SOFTWARE) : level);
    }
};

} // namespace kelmora
