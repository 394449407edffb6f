#pragma once

#include "engine/render/impl/mesh_batch.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace kelmora {

/// Everything that decides how one surface of a renderer is drawn, compared from frame to frame.
struct SurfaceState {
    std::shared_ptr<const Mesh> Geometry;
    Mat4 World{1};
    BatchKey Key;
    Color Tint;
    Color Emission;
    /// Scale and offset.
    Vec4 UvMapping{1, 1, 0, 0};
    Vec4 LightmapMapping{1, 1, 0, 0};
    bool CastsShadows = false;

    /// What its material and mesh alone tell of a surface's key: on the default layer, without a lightmap, and blended
    /// only if they are.
    static BatchKey KeyOf(const Surface& surface);
    /// None for a surface of which nothing can be seen.
    static std::optional<SurfaceState> Of(const MeshRenderer& renderer, const Surface& surface);

    /// Blended for the sake of its picture alone.
    bool IsDecal() const { return Key.Picture && Tint.A >= 1 && Key.Shading != Shader::Additive; }
    bool CastsSameShadowAs(const SurfaceState& other) const;
    bool operator==(const SurfaceState&) const = default;
};

/// A surface as it lies in its batch, for as long as this object exists.
class PlacedSurface {
public:
    /// `sync` counts the times that the world was brought up to date.
    PlacedSurface(SurfaceState state, MeshBatch& batch, int64_t sync);
    PlacedSurface(const PlacedSurface&) = delete;
    PlacedSurface& operator=(const PlacedSurface&) = delete;
    ~PlacedSurface() { _batch.Free(_range); }

    const SurfaceState& State() const { return _state; }
    /// The mesh and the key must be the same as before.
    void SetState(SurfaceState state, int64_t sync);
    /// Puts its vertices in the batch again, as after a loss of the context.
    void Place() const;
    /// How many vertices were placed since the program started, for what a frame costs.
    static int64_t VerticesPlaced();
    /// The sync in which the surface was placed or last changed.
    int64_t ChangedIn() const { return _changedIn; }

    MeshBatch& Batch() const { return _batch; }
    const Bounds& WorldBox() const { return _worldBox; }
    /// Of a vertex by its index into the batch.
    Vec3 WorldPosition(uint32_t index) const {
        return _state.World * Vec4(_state.Geometry->Vertices()[index - _range.First].Position, 1);
    }

    /// `eye` is a point, or with w = 0 the direction towards the viewer.
    Vec4 ToLocal(Vec4 eye) const { return _toLocal * eye; }
    bool Faces(const Mesh::Triangle& triangle, Vec4 localEye) const {
        return _state.Key.IsDoubleSided || glm::dot(triangle.Plane, localEye) > 0;
    }

    /// The triangles that face the eye and are in view, as indices into the batch. They are kept for as long as the
    /// view and the surface stay as they are, as they do between a walk and the next.
    std::span<const uint32_t> VisibleTriangles(const Mat4& viewProjection, Vec4 eye) const;
    /// Adds them to the batch's next draw.
    void AddVisibleTriangles(const Mat4& viewProjection, Vec4 eye) const {
        const std::span<const uint32_t> visible = VisibleTriangles(viewProjection, eye);
        _batch.Indices.insert(_batch.Indices.end(), visible.begin(), visible.end());
    }

private:
    struct Visible {
        Mat4 ViewProjection{0};
        Vec4 Eye{0};
        std::vector<uint32_t> Indices;
        bool IsCurrent = false;
    };

    SurfaceState _state;
    mutable Visible _visible;
    MeshBatch& _batch;
    MeshBatch::Range _range;
    Mat4 _toLocal{1};
    Bounds _worldBox;
    int64_t _changedIn = 0;
};

} // namespace kelmora
