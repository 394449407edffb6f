/*
 * Merges the lightmaps baked into a template into the scene's list, then points the template's
 * renderers at them and restores its lights' baked settings. `Initialize` runs on creation and,
 * while the component is enabled, again after scene loads. It gives each own lightmap a position
 * in the scene's list, reusing an entry that is already there, and `ApplyRendererInfo` translates
 * the renderers' own indices through those positions.
 */
#include "content/lighting/template_lightmap_data.hpp"

#include "engine/scene/scenes.hpp"

namespace kelmora {
namespace {

constexpr int NO_LIGHTMAP = -1;

// A miss leaves `found` at `rend()`, so the result is 0 - 1, which has to equal `NO_LIGHTMAP`.
// With three entries and a match at index 1, `rend() - found` is 2 and the result is 1.
int LastPositionOf(const std::shared_ptr<Texture>& colorMap, const std::vector<LightmapData>& entries) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), colorMap, &LightmapData::ColorMap);
    return static_cast<int>(entries.rend() - found) - 1;
}

void LookUpShaders(const MeshRenderer& renderer) {
    for (int i = 0; i < renderer.MaterialCount(); ++i) {
        if (const auto& material = renderer.SharedMaterial(i)) {
            // The material is shared, so the change reaches its other users too. A name that is
            // not found keeps the present shader.
            material->Shader = FindShader(EnumName(material->Shader)).value_or(material->Shader);
        }
    }
}

} // namespace

void TemplateLightmapData::OnEnable() {
    Scenes::Loaded().Add(this, &TemplateLightmapData::Initialize);
}

void TemplateLightmapData::OnDisable() {
    Scenes::Loaded().Remove(this, &TemplateLightmapData::Initialize);
}

void TemplateLightmapData::Initialize() {
    if (rendererInfo.empty()) {
        return;
    }
    RenderSettings& scene = RenderSettings::Current();
    std::vector<LightmapData> combined = scene.Lightmaps;
    std::vector<int> positions;
    for (size_t i = 0; i < lightmaps.size(); ++i) {
        // Searches the scene's unchanged list, not `combined`. If the scene has two entries and
        // holds the first own map at 1 but not the second, the positions become 1 and 2.
        int position = LastPositionOf(lightmaps[i], scene.Lightmaps);
        if (position == NO_LIGHTMAP) {
            position = static_cast<int>(combined.size());
            combined.push_back(OwnLightmap(i));
        }
        positions.push_back(position);
    }

    const bool isDirectional =
        lightmapsDir.size() == lightmaps.size() && std::ranges::count(lightmapsDir, nullptr) == 0;
    scene.LightmapMode = isDirectional ? LightmapsMode::Directional : LightmapsMode::NonDirectional;
    ApplyRendererInfo(positions);
    scene.Lightmaps = std::move(combined);
}

LightmapData TemplateLightmapData::OwnLightmap(size_t index) const {
    const auto companion = [&](const std::vector<std::shared_ptr<Texture>>& maps) {
        return maps.size() == lightmaps.size() ? maps[index] : nullptr;
    };
    return {
        .ColorMap = lightmaps[index], .DirectionMap = companion(lightmapsDir), .ShadowMask = companion(shadowMasks)};
}

void TemplateLightmapData::ApplyRendererInfo(const std::vector<int>& positions) const {
    for (const RendererInfo& info : rendererInfo) {
        const bool hasLightmap = info.lightmapIndex >= 0 && info.lightmapIndex < std::ssize(positions);
        info.renderer->LightmapIndex = hasLightmap ? positions[info.lightmapIndex] : NO_LIGHTMAP;
        info.renderer->LightmapScaleOffset = info.lightmapOffsetScale;
        if (releaseShaders) {
            LookUpShaders(*info.renderer);
        }
    }
    for (const LightInfo& info : lightInfo) {
        info.light->BakingOutput = {
            .IsBaked = true,
            .BakeType = static_cast<LightmapBakeType>(info.lightmapBaketype),
            .MixedMode = static_cast<MixedLightingMode>(info.mixedLightingMode),
            .ProbeOcclusionLightIndex = 0,
            .OcclusionMaskChannel = 0,
        };
    }
}

} // namespace kelmora
