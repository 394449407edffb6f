#include "engine/render/impl/camera_pass.hpp"

#include "engine/render/impl/frustum.hpp"
#include "engine/scene/enabled_list.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace kelmora {
namespace {

constexpr int MOST_IDLE_FRAMES = 10;
/// Solid triangles gathered before they are handed on. In software, preparing triangles and filling them in are done by
/// different threads, which work side by side only on what has been handed on; too small a share costs more than it
/// saves.
constexpr size_t TRIANGLES_PER_HANDOVER = 2000;
/// In software, a triangle that reaches past the edges of the view is cut up before it is filled, which costs more than
/// filling it whole and letting the scissor leave out what falls outside. Meshes are drawn into a viewport this many
/// times as large, about the same centre, so that only what reaches out further still is cut. Odd, so that the larger
/// viewport's corner stays on a whole pixel.
constexpr int MOST_VIEWPORT_SCALE = 5;

View ViewOf(const Camera& camera, const QualityPreset& quality) {
    const Vec3 position = camera.GetNode().Position();
    const Vec3 forward = camera.GetNode().Forward();
    return {
        .ViewProjection = glm::scale(Mat4(1), {1, -1, 1}) * camera.ViewProjection(),
        .Eye = camera.Orthographic ? Vec4(-forward, 0) : Vec4(position, 1),
        .DepthPlane = {forward, -glm::dot(forward, position)},
        .Quality = quality,
    };
}

/// The viewport that meshes are drawn in, with `view` set to match.
Gl::Viewport MeshViewportOf(const Gl::Viewport& viewport, View& view) {
    Vec2i scale(1);
    for (int axis = 0; axis < 2 && Gl::IsSoftware(); ++axis) {
        scale[axis] = MOST_VIEWPORT_SCALE;
        while (scale[axis] > 1 && scale[axis] * viewport.Size[axis] > Gl::MaxViewportSize()[axis]) {
            scale[axis] -= 2;
        }
    }
    view.ViewportScale = scale;
    return {.Corner = viewport.Corner - (scale - 1) / 2 * viewport.Size, .Size = scale * viewport.Size};
}

} // namespace

CameraPass::CameraPass(TriangleBatch& triangles) : _triangles(triangles) {
    _world.ShadowChanged.Add([this](const PlacedSurface& caster) {
        for (const LightShadows& shadows : _shadows) {
            shadows.Map->Invalidate(caster);
        }
    });
}

void CameraPass::BeginFrame() {
    _isWorldSynced = false;
    std::erase_if(_shadows, [](const LightShadows& shadows) { return !shadows.Source || !shadows.Source->Shadows; });
    for (auto& [key, buffers] : _buffers) {
        ++buffers.IdleFrames;
    }
    std::erase_if(_buffers, [](const auto& item) { return item.second.IdleFrames > MOST_IDLE_FRAMES; });
}

void CameraPass::Draw(const Camera& camera, RenderTarget& target, const QualityPreset& quality, float hiddenBelow) {
    SyncWorld();
    _view = ViewOf(camera, quality);
    const bool hasSolids = Collect(camera);

    EdgeSmoother& smoother = SmootherFor(target.Size(), hasSolids ? quality.Edges : Smoothing::None);
    // Only the main camera, since the culler follows one view; with multisampling a hidden triangle may still cover
    // a sample.
    const bool isCulled =
        Gl::IsSoftware() && quality.Edges != Smoothing::Multisampled && &camera == Camera::Main().Get();
    if (isCulled) {
        _culler.TakeLook(_view, _solids, smoother);
    }
    _viewport = smoother.BeginSolids(camera, target, hiddenBelow);
    _meshViewport = MeshViewportOf(_viewport, _view);
    AddSolids(isCulled, {.Camera = _view, .MeshViewport = _meshViewport, .Scissor = smoother.Scissor()});
    size_t pending = 0;
    for (auto& [key, batch] : _world.Batches()) {
        pending += batch.Indices.size() / 3;
        DrawBatch(key, batch);
        if (pending >= TRIANGLES_PER_HANDOVER) {
            Gl::StartDrawing();
            pending = 0;
        }
    }
    smoother.BeginBlended();
    DrawBlended(camera);
    smoother.Finish();
    if (isCulled) {
        _culler.LookIfDue(_world.Batches(), smoother);
    }
}

void CameraPass::SyncWorld() {
    if (std::exchange(_isWorldSynced, true)) {
        return;
    }
    _world.Sync();
    for (const PlacedSurface* surface : _world.Surfaces()) {
        if (const auto& picture = surface->State().Key.Picture) {
            picture->Stamp();
        }
    }
}

void CameraPass::PlaceAhead(std::span<const MeshRenderer* const> renderers, std::weak_ptr<const void> hold) {
    for (const BatchKey& key : _world.PlaceAhead(renderers, std::move(hold))) {
        // Which shadow map a lit surface will be drawn with, if any, is known only once its camera draws it.
        const bool isLit = key.Shading == Shader::Lit || key.Shading == Shader::Glossy;
        if (!isLit || !key.ReceivesShadows || key.OnLayer == Layer::Offscreen) {
            MeshShaders::DrawAheadWithoutShadows(key);
        }
    }
}

void CameraPass::KeepInUse(const Camera& camera, const RenderTarget& target) {
    SyncWorld();
    // They would otherwise go while a popup covers the screen, and be made anew once it has gone; and the GL library,
    // which did not free all that it held for buffers let go so, then held about a second set beside the new ones:
    // 5 MB at the screen's size, on every board after the first popup.
    for (auto& [key, buffers] : _buffers) {
        if (std::get<0>(key) == target.Width() && std::get<1>(key) == target.Height()) {
            buffers.IdleFrames = 0;
        }
    }
    for (Drawable* drawable : EnabledList<Drawable>::All()) {
        if (drawable->IsSeenBy(camera)) {
            drawable->KeepInUse();
        }
    }
}

bool CameraPass::Collect(const Camera& camera) {
    const Frustum frustum(_view.ViewProjection);
    const auto distanceTo = [this](Vec3 point) { return glm::dot(_view.DepthPlane, Vec4(point, 1)); };
    LayerMask layersInView;
    _solids.clear();
    _blended.clear();
    for (const PlacedSurface* surface : _world.Surfaces()) {
        const BatchKey& key = surface->State().Key;
        if (!camera.Layers.Contains(key.OnLayer) || !frustum.Touches(surface->WorldBox())) {
            continue;
        }
        layersInView.Add(key.OnLayer);
        if (key.Picture) {
            NoteDensityOf(*surface, camera);
        }
        if (key.IsBlended) {
            _blended.push_back({.Distance = distanceTo(surface->WorldBox().Center), .Surface = surface});
        } else {
            _solids.push_back(surface);
        }
    }
    for (Drawable* drawable : EnabledList<Drawable>::All()) {
        if (drawable->IsSeenBy(camera)) {
            _blended.push_back({drawable->SortOrder(), distanceTo(drawable->SortPoint()), nullptr, drawable});
        }
    }
    SortBlended();
    UpdateShadows(layersInView);
    return !_solids.empty();
}

// Where the camera is nearest to the surface, that many texels of its picture fall on a pixel of the screen, at the
// finest spread of the picture over the mesh.
void CameraPass::NoteDensityOf(const PlacedSurface& surface, const Camera& camera) const {
    const SurfaceState& state = surface.State();
    const glm::mat3 world(state.World);
    const float stretch = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    const Vec2 uvScale = glm::abs(Vec2(state.UvMapping));
    const float uvPerUnit = state.Geometry->UvDensity() * std::sqrt(uvScale.x * uvScale.y) / stretch;
    const Vec2 texels(state.Key.Picture->Size());
    const float texelsPerUnit = uvPerUnit * std::sqrt(texels.x * texels.y);
    const float viewHeight = camera.PixelRect().Size.y;
    float pixelsPerUnit = viewHeight / (2 * camera.OrthographicSize);
    if (!camera.Orthographic) {
        const Bounds& box = surface.WorldBox();
        const Vec3 eye = camera.GetNode().Position();
        const float distance = glm::length(eye - glm::clamp(eye, box.Min(), box.Max()));
        const float focal = viewHeight / (2 * std::tan(glm::radians(camera.FieldOfView) / 2));
        pixelsPerUnit = focal / std::max(distance, camera.Near);
    }
    state.Key.Picture->NoteDrawnTexelsPerPixel(std::isfinite(texelsPerUnit) ? texelsPerUnit / pixelsPerUnit : 0);
}

void CameraPass::AddSolids(bool isCulled, const OcclusionCuller::Setup& setup) {
    if (isCulled) {
        _culler.AddTriangles(setup, _solids, _world.Syncs());
        return;
    }
    for (const PlacedSurface* surface : _solids) {
        surface->AddVisibleTriangles(_view.ViewProjection, _view.Eye);
    }
}

/// Decals lie on solids, so they go first within their order, and batch by batch.
void CameraPass::SortBlended() {
    const auto decalKey = [](const BlendedItem& item) {
        return item.Surface && item.Surface->State().IsDecal() ? &item.Surface->State().Key : nullptr;
    };
    std::ranges::stable_sort(_blended, [&](const BlendedItem& a, const BlendedItem& b) {
        if (a.Order != b.Order) {
            return a.Order < b.Order;
        }
        const BatchKey* first = decalKey(a);
        const BatchKey* second = decalKey(b);
        if (first && second && *first != *second) {
            return *first < *second;
        }
        return !first != !second ? first != nullptr : a.Distance > b.Distance;
    });
}

void CameraPass::UpdateShadows(LayerMask layers) {
    for (const auto& [layer, name] : Enumerators<Layer>) {
        Light* light = layers.Contains(layer) ? Light::For(layer) : nullptr;
        if (light && light->Shadows) {
            if (!ShadowsOf(light)) {
                _shadows.push_back({light, std::make_unique<ShadowMap>()});
            }
            ShadowsOf(light)->Update(*light, _view.Quality.ShadowMapSize, _world);
        }
    }
}

ShadowMap* CameraPass::ShadowsOf(const Light* light) const {
    const auto found = std::ranges::find(_shadows, light, [](const LightShadows& item) { return item.Source.Get(); });
    return light && found != _shadows.end() ? found->Map.get() : nullptr;
}

EdgeSmoother& CameraPass::SmootherFor(Vec2i size, Smoothing smoothing) {
    Buffers& buffers = _buffers[{size.x, size.y, smoothing}];
    if (!buffers.Smoother || !buffers.Smoother->IsUsable()) {
        buffers.Smoother = std::make_unique<EdgeSmoother>(size, smoothing);
    }
    buffers.IdleFrames = 0;
    return *buffers.Smoother;
}

void CameraPass::DrawBlended(const Camera& camera) {
    DrawPass pass{&camera, _view.ViewProjection, camera.PixelRect().Size, _triangles};
    _triangles.Begin(_view.ViewProjection);
    for (auto item = _blended.begin(); item != _blended.end(); ++item) {
        if (item->Other) {
            Guarded([&] { item->Other->Draw(pass); });
            continue;
        }
        MeshBatch& batch = item->Surface->Batch();
        item->Surface->AddVisibleTriangles(_view.ViewProjection, _view.Eye);
        const auto next = std::next(item);
        const bool endsRun = next == _blended.end() || !next->Surface || &next->Surface->Batch() != &batch;
        if (endsRun) {
            _triangles.Flush();
            DrawBatch(item->Surface->State().Key, batch);
        }
    }
    _triangles.Flush();
}

void CameraPass::DrawBatch(const BatchKey& key, MeshBatch& batch) {
    if (!batch.Indices.empty()) {
        const Light* light = Light::For(key.OnLayer);
        _shaders.Use(key, _view, light, ShadowsOf(light));
        Gl::SetViewport(_meshViewport);
        batch.Draw();
        Gl::SetViewport(_viewport);
    }
}

} // namespace kelmora
