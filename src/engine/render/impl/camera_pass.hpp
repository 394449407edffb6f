#pragma once

#include "engine/graphics/drawable.hpp"
#include "engine/render/impl/edge_smoother.hpp"
#include "engine/render/impl/mesh_shaders.hpp"
#include "engine/render/impl/occlusion_culler.hpp"

namespace kelmora {

/// Draws what one camera sees: its shadows, the solid meshes, and then all that is blended.
class CameraPass {
public:
    explicit CameraPass(TriangleBatch& triangles);

    /// Lets go of the buffers and shadow maps that are no longer needed.
    void BeginFrame();
    /// Leaves out the `hiddenBelow` rows at the bottom of the target.
    void Draw(const Camera& camera, RenderTarget& target, const QualityPreset& quality, float hiddenBelow = 0);
    /// Stamps what the camera would draw into `target`, for a frame in which it is covered: it is still in use, and so
    /// are the buffers in which it draws.
    void KeepInUse(const Camera& camera, const RenderTarget& target);
    /// Places the surfaces of renderers that are about to be shown while `hold` lives, and draws ahead those that no
    /// shadow can fall on (`Renderer::ReadyMeshesBelow`).
    void PlaceAhead(std::span<const MeshRenderer* const> renderers, std::weak_ptr<const void> hold);

private:
    /// A see-through surface or a drawable.
    struct BlendedItem {
        int Order = 0;
        float Distance = 0;
        const PlacedSurface* Surface = nullptr;
        Drawable* Other = nullptr;
    };

    struct LightShadows {
        Ref<Light> Source;
        std::unique_ptr<ShadowMap> Map;
    };

    struct Buffers {
        std::unique_ptr<EdgeSmoother> Smoother;
        int IdleFrames = 0;
    };

    /// Gives whether any solid is in view.
    bool Collect(const Camera& camera);
    void AddSolids(bool isCulled, const OcclusionCuller::Setup& setup);
    void SortBlended();
    void UpdateShadows(LayerMask layers);
    ShadowMap* ShadowsOf(const Light* light) const;
    void NoteDensityOf(const PlacedSurface& surface, const Camera& camera) const;
    EdgeSmoother& SmootherFor(Vec2i size, Smoothing smoothing);
    void DrawBlended(const Camera& camera);
    void DrawBatch(const BatchKey& key, MeshBatch& batch);

    TriangleBatch& _triangles;
    MeshWorld _world;
    MeshShaders _shaders;
    std::vector<LightShadows> _shadows;
    std::map<std::tuple<int, int, Smoothing>, Buffers> _buffers;
    bool _isWorldSynced = false;
    /// Syncs the world once a frame, and stamps the pictures of what is placed in it, in view or not.
    void SyncWorld();

    View _view;
    Gl::Viewport _viewport;
    Gl::Viewport _meshViewport;
    std::vector<const PlacedSurface*> _solids;
    std::vector<BlendedItem> _blended;
    OcclusionCuller _culler;
};

} // namespace kelmora
