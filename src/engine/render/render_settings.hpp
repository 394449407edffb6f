#pragma once

#include "engine/core/engine.hpp"
#include "engine/graphics/texture.hpp"

namespace kelmora {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
BOOST_DESCRIBE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// Veils meshes by their distance ahead of the camera, except those of the layers `Offscreen` and `Map`.
struct FogSettings {
    bool Enabled = false;
    kelmora::Color Color;
    FogMode Mode = FogMode::Linear;
    /// For the linear mode.
    float Start = 0;
    float End = 300;
    /// For the other two.
    float Density = 0.01f;
};

/// Only the colour map is drawn.
struct LightmapData {
    std::shared_ptr<Texture> ColorMap;
    std::shared_ptr<Texture> DirectionMap;
    std::shared_ptr<Texture> ShadowMask;
};

enum class LightmapsMode { NonDirectional, Directional };

/// What holds for all scenes. A change shows in the next frame.
class RenderSettings final : public Object {
public:
    static constexpr int HIGHEST_QUALITY = 2;

    static RenderSettings& Current() { return Engine::System<RenderSettings>(); }

    FogSettings Fog;
    std::vector<LightmapData> Lightmaps;
    LightmapsMode LightmapMode = LightmapsMode::NonDirectional;

    /// 0 has hard edges and coarse shadows, 1 smooths edges cheaply, and 2 is the best that the device can keep up.
    int QualityLevel() const { return _qualityLevel; }
    /// Clamped to the levels there are.
    void SetQualityLevel(int level) { _qualityLevel = std::clamp(level, 0, HIGHEST_QUALITY); }

private:
    int _qualityLevel = HIGHEST_QUALITY;
};

} // namespace kelmora
