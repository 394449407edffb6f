/*
 * Turns vertex and index lists into triangles grouped in small chunks, and builds the primitives
 * from UV grids. The constructor filters the triangles, `Split` reorders them in place and records
 * chunks, and `Survey` then measures the result. The chunks hold spans into the triangle list, so
 * that list must not grow or be reordered once `Split` has run.
 */
#include "engine/render/mesh.hpp"

namespace kelmora {
namespace {

constexpr size_t MAX_CHUNK_TRIANGLES = 32;
constexpr uint32_t SPHERE_SIDES = 24;
constexpr uint32_t SPHERE_RINGS = 12;

/// Gathers surfaces that are given as a function of UV.
struct GridBuilder {
    template <class Surface>
    void Add(uint32_t columns, uint32_t rows, Surface surface) {
        for (uint32_t row = 0; row <= rows; ++row) {
            for (uint32_t column = 0; column <= columns; ++column) {
                // Counted from all vertices so far, so that several surfaces can share one
                // builder: the second face of a cube starts at 4.
                const auto corner = static_cast<uint32_t>(Vertices.size());
                const uint32_t below = corner + columns + 1;
                const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
                Vertices.emplace_back(surface(uv)).Uv = uv;
                // The last row and column only close the squares before them. A 1 by 1 grid has
                // corners 0 to 3 and gives the triangles 0, 1, 3 and 0, 3, 2.
                if (row < rows && column < columns) {
                    Indices.insert(Indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
                }
            }
        }
    }

    void AddSquare(Vec3 euler, float distance) {
        Add(1, 1, [turn = FromEuler(euler), distance](Vec2 uv) {
            return MeshVertex{turn * Vec3(uv.x - 0.5f, 0.5f - uv.y, -distance), turn * -AXIS_FORWARD};
        });
    }

    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;
};

// V runs from pole to pole and U once around. The first and last columns share their positions but
// have U 0 and 1, so the picture meets at a seam instead of running backwards across the last
// column.
MeshVertex SpherePoint(Vec2 uv) {
    const Vec3 normal = FromEuler({uv.y * 180 - 90, uv.x * -360, 0}) * AXIS_FORWARD;
    return {normal * 0.5f, normal};
}

std::shared_ptr<const Mesh> Make(Primitive primitive) {
    GridBuilder grid;
    switch (primitive) {
    case Primitive::Quad: grid.AddSquare(Vec3(0), 0); break;
    case Primitive::Sphere: grid.Add(SPHERE_SIDES, SPHERE_RINGS, SpherePoint); break;
    case Primitive::Cube:
        for (const Vec2 turn : {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(-90, 0)}) {
            grid.AddSquare({turn, 0}, 0.5f);
        }
        break;
    }
    return std::make_shared<Mesh>(std::move(grid.Vertices), grid.Indices);
}

} // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::span<const uint32_t> indices) : _vertices(std::move(vertices)) {
    _triangles.reserve(indices.size() / 3);
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return _vertices.at(indices[i + n]).Position; };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Also drops a triangle with a corner that is no number.
        if (std::isnormal(glm::length(normal))) {
            // The normal keeps its length, twice the triangle's area, so the plane gives the side
            // of a point but not its distance. Corners (0,0,0), (1,0,0), (1,-1,0) give the plane
            // (0,0,-1,0), and a point at z = -2 yields 2: in front.
            const Vec4 plane(normal, -glm::dot(normal, corner(0)));
            _triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}, plane});
        }
    }
    // With no triangle left there are no chunks, and `Survey` could not take the first one's box.
    if (!_triangles.empty()) {
        Split(_triangles);
        _chunks.shrink_to_fit();
        std::ranges::stable_sort(_chunks, std::greater(), [](const Chunk& chunk) { return chunk.Box.Max().y; });
        Survey();
    }
}

std::shared_ptr<const Mesh> Mesh::Of(Primitive primitive) {
    // Must stay in the order of `Primitive`, whose value is the index.
    static const std::array meshes = {Make(Primitive::Cube), Make(Primitive::Sphere), Make(Primitive::Quad)};
    return meshes.at(static_cast<size_t>(primitive));
}

void Mesh::Survey() {
    _box = _chunks.front().Box;
    for (const Chunk& chunk : _chunks) {
        _box.Encapsulate(chunk.Box);
    }
    Vec2 min = _vertices.front().Uv;
    Vec2 max = min;
    for (const MeshVertex& vertex : _vertices) {
        min = glm::min(min, vertex.Uv);
        max = glm::max(max, vertex.Uv);
        _hasSeeThroughVertices |= vertex.Tint.A < 255;
    }
    _uvRange = {min, max - min};
    // A triangle whose corners share one spot of the picture shows a colour, not a picture.
    constexpr float LEAST_UV_AREA = 1e-9f;
    float least = INFINITY;
    for (const Triangle& triangle : _triangles) {
        const auto at = [&](int n) { return _vertices[triangle.Corners[n]]; };
        const Vec2 uvA = at(1).Uv - at(0).Uv;
        const Vec2 uvB = at(2).Uv - at(0).Uv;
        const float uvArea = std::abs(uvA.x * uvB.y - uvA.y * uvB.x);
        const float area = glm::length(glm::cross(at(1).Position - at(0).Position, at(2).Position - at(0).Position));
        if (uvArea > LEAST_UV_AREA) {
            // Both areas are doubled, so the factor cancels, and the root turns a ratio of areas
            // into one of lengths: UV area 1 over area 4 gives 0.5. The area is never zero, as the
            // constructor dropped such triangles.
            least = std::min(least, std::sqrt(uvArea / area));
        }
    }
    _uvDensity = std::isfinite(least) ? least : 0;
}

void Mesh::Split(std::span<Triangle> triangles) {
    Vec3 min(INFINITY);
    Vec3 max(-INFINITY);
    for (const Triangle& triangle : triangles) {
        for (const uint32_t corner : triangle.Corners) {
            min = glm::min(min, _vertices[corner].Position);
            max = glm::max(max, _vertices[corner].Position);
        }
    }
    if (triangles.size() <= MAX_CHUNK_TRIANGLES) {
        // Neighbours share vertices, which are then shaded once.
        std::ranges::sort(triangles, {}, &Triangle::Corners);
        _chunks.push_back({Bounds::Between(min, max), triangles});
        return;
    }

    const Vec3 size = max - min;
    const auto axis = static_cast<int>(std::max_element(&size.x, &size.x + 3) - &size.x);
    const size_t half = triangles.size() / 2;
    // Halves by count, not by position, so the recursion ends even when all first corners
    // coincide: 100 triangles become 50 and 50, then four chunks of 25.
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [&](const Triangle& triangle) { return _vertices[triangle.Corners[0]].Position[axis]; });
    Split(triangles.first(half));
    Split(triangles.subspan(half));
}

} // namespace kelmora
