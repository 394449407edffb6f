#pragma once

#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace kelmora {

/// The lighting that was baked into a template. When a copy comes to life, and again after each scene load, it adds its
/// lightmaps to the scene's, unless they are there, and points its renderers at them.
class TemplateLightmapData final : public Component {
public:
    struct RendererInfo {
        Ref<MeshRenderer> renderer;
        /// Among the template's own lightmaps. One that is out of range means none.
        int lightmapIndex = 0;
        Vec4 lightmapOffsetScale{1, 1, 0, 0};
        KELMORA_MEMBERS(RendererInfo, renderer, lightmapIndex, lightmapOffsetScale)
    };

    struct LightInfo {
        Ref<Light> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;
        KELMORA_MEMBERS(LightInfo, light, lightmapBaketype, mixedLightingMode)
    };

    /// Whether the renderers' shaders are looked up again by name.
    bool releaseShaders = true;
    std::vector<RendererInfo> rendererInfo;
    std::vector<std::shared_ptr<Texture>> lightmaps;
    /// Each of these two is used only when it has a place for every lightmap.
    std::vector<std::shared_ptr<Texture>> lightmapsDir;
    std::vector<std::shared_ptr<Texture>> shadowMasks;
    std::vector<LightInfo> lightInfo;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    LightmapData OwnLightmap(size_t index) const;
    /// `positions` has the place of each own lightmap in the scene's list.
    void ApplyRendererInfo(const std::vector<int>& positions) const;

    KELMORA_COMPONENT(TemplateLightmapData, releaseShaders, rendererInfo, lightmaps, lightmapsDir, shadowMasks,
                      lightInfo)
};

} // namespace kelmora
