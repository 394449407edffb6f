#pragma once

#include "engine/core/enum_name.hpp"
#include "engine/graphics/bitmap.hpp"

#include <memory>

namespace kelmora {

struct MeshVertex {
    Vec3 Position{0};
    Vec3 Normal = AXIS_UP;
    Color32 Tint;
    /// From the picture's top left.
    Vec2 Uv{0};
};

/// Each is one unit across, about the origin. The quad faces -Z.
enum class Primitive { Cube, Sphere, Quad };
BOOST_DESCRIBE_ENUM(Primitive, Cube, Sphere, Quad)

/// Triangles that never change. Making one sorts them into chunks that are culled on their own, so a whole city may be
/// one mesh. Safe on any thread.
class Mesh {
public:
    struct Triangle {
        /// Clockwise from the front.
        std::array<uint32_t, 3> Corners;
        /// Positive for the points in front of it.
        Vec4 Plane;
    };

    struct Chunk {
        Bounds Box;
        std::span<const Triangle> Triangles;
    };

    /// Throws for an index out of range.
    Mesh(std::vector<MeshVertex> vertices, std::span<const uint32_t> indices);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<const Mesh> Of(Primitive primitive);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    /// The highest first, since what is drawn first saves the work on what it hides.
    const std::vector<Chunk>& Chunks() const { return _chunks; }
    const Bounds& Box() const { return _box; }
    const Rect& UvRange() const { return _uvRange; }
    /// The fewest UV units to a unit of length, across the triangles that spread a picture over their surface; 0 for a
    /// mesh that spreads none.
    float UvDensity() const { return _uvDensity; }
    bool HasSeeThroughVertices() const { return _hasSeeThroughVertices; }

private:
    void Survey();
    void Split(std::span<Triangle> triangles);

    std::vector<MeshVertex> _vertices;
    std::vector<Triangle> _triangles;
    std::vector<Chunk> _chunks;
    Bounds _box;
    Rect _uvRange;
    float _uvDensity = 0;
    bool _hasSeeThroughVertices = false;
};

} // namespace kelmora
