#pragma once

#include "engine/render/impl/mesh_world.hpp"
#include "engine/render/light.hpp"

namespace kelmora {

/// The depths that one light sees, kept from frame to frame. The map is a grid of cells, and only those in which a
/// caster came, went or moved are drawn again.
class ShadowMap {
public:
    ShadowMap();

    void Invalidate(const PlacedSurface& caster);
    /// At most two draw calls. Changes the framebuffer, the viewport and the mode.
    void Update(const Light& light, int size, const MeshWorld& world);

    void Bind(int unit) const;
    /// From the world to 0..1 on all three axes.
    const Mat4& WorldToMap() const { return _setup.WorldToMap; }
    int Size() const { return _setup.Size; }
    /// In world units.
    float TexelWidth() const { return _texelWidth; }

private:
    static constexpr int CELLS = 64;

    struct Setup {
        Mat4 WorldToMap{1};
        int Size = 0;
        LayerMask Layers;
        float GroundHeight = 0;
        bool operator==(const Setup&) const = default;
    };

    /// The rows of cells from `FirstRow` up to `EndRow`, with a bit for each column.
    struct CellBlock {
        int FirstRow = 0;
        int EndRow = 0;
        uint64_t Columns = 0;
    };

    static CellBlock CellsBetween(Vec2 min, Vec2 max);
    bool IsStale(CellBlock block) const;
    bool IsStale(const Bounds& boxInMap) const { return IsStale(CellsBetween(boxInMap.Min(), boxInMap.Max())); }

    void CreateTexture();
    void AddStaleCells();
    void AddTriangles(const PlacedSurface& caster, Vec3 towardsLight);
    bool IsGround(const std::array<Vec3, 3>& corners) const;
    void DrawAdded(GLenum depthTest);

    Setup _setup;
    float _texelWidth = 0;
    std::array<uint64_t, CELLS> _staleCells{};
    std::vector<Vec3> _corners;
    Gl::Handle _texture;
    Gl::Handle _framebuffer;
    Gl::Program _program;
    Gl::Geometry _geometry;
};

} // namespace kelmora
