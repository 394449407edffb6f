#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

enum class LightmapBakeType { Mixed = 1, Baked = 2, Realtime = 4 };
enum class MixedLightingMode { IndirectOnly, Subtractive, Shadowmask };

/// What a bake recorded of a light. Drawing does not depend on it: lightmaps multiply the live light.
struct LightBakingOutput {
    bool IsBaked = false;
    LightmapBakeType BakeType = LightmapBakeType::Realtime;
    MixedLightingMode MixedMode = MixedLightingMode::IndirectOnly;
    int ProbeOcclusionLightIndex = -1;
    int OcclusionMaskChannel = -1;
};

/// The colours of a sun and of the light that fills its shadows. By default a level surface under a sun 50 degrees high
/// shows just its own colour.
struct LightColors {
    Color SunColor = Color::FromRgb(0xFFCD78);
    float Intensity = 0.44f;
    /// What reaches a surface that faces up, and one that faces down.
    Color SkyColor = Color::FromRgb(0xAABCDC);
    Color GroundColor = Color::FromRgb(0xB8B0B8);
    KELMORA_MEMBERS(LightColors, SunColor, Intensity, SkyColor, GroundColor)
};

/// A sun that shines along its node's forward axis, with its ambient light. Each layer is lit by the light for it that
/// was enabled last, or without one by a default sun that casts no shadows. Moving a light redraws all its shadows.
class Light final : public Component, public LightColors {
public:
    /// Null when the layer has none.
    static Light* For(Layer layer);

    LayerMask Layers{Layer::Default, Layer::UI, Layer::IgnoreRaycast};
    bool Shadows = true;
    /// Shadows fall this far around the node. A smaller radius makes them finer.
    float ShadowRadius = 30;
    /// Level surfaces up to this world height are ground, which casts no shadow.
    float GroundHeight = 0.15f;
    LightBakingOutput BakingOutput;

private:
    void OnEnable() override;
    void OnDisable() override;

    KELMORA_COMPONENT(Light, Layers, Shadows, ShadowRadius, GroundHeight)
};

} // namespace kelmora
