/*
 * Keeps a depth map of a light's casters and redraws the cells in which something has changed. The
 * map is a grid with one stale bit per cell, set by Invalidate for a caster's box or by Update for
 * the whole grid when the light's setup changes. Update then wipes the stale cells with quads at
 * the far end, draws the casting triangles that may touch them and clears the bits. When it draws,
 * it leaves its own framebuffer and viewport set, so the caller has to set others afterwards.
 */
#include "engine/render/impl/shadow_map.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace kelmora {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
void main() {
    gl_Position = vec4(position * 2.0 - 1.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = "void main() {}";

/// How far the map reaches towards the light and away from it, in radii.
constexpr float DEPTH_IN_RADII = 2;
// Keeps the radius that WorldToMapOf divides by above zero.
constexpr float LEAST_RADIUS = 0.01f;
constexpr float LEVEL_TOLERANCE = 0.001f;

// The view part undoes the light's position and rotation; the rest squeezes the box around it into
// 0 to 1, with the light at 0.5. With a radius of 10, 10 to the side becomes 10 * 0.05 + 0.5 = 1,
// and 20 in depth becomes 20 * 0.025 + 0.5 = 1.
Mat4 WorldToMapOf(const Light& light, float radius) {
    const Node& node = light.GetNode();
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(node.Rotation())), -node.Position());
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), 0.5f / (radius * Vec3(1, 1, DEPTH_IN_RADII))) * view;
}

} // namespace

ShadowMap::ShadowMap() : _program(VERTEX_SHADER, FRAGMENT_SHADER), _geometry(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

// Marks where the caster stands by its current state. A move makes two places stale, so the old
// one has to be marked before the state is replaced.
void ShadowMap::Invalidate(const PlacedSurface& caster) {
    if (_setup.Layers.Contains(caster.State().Key.OnLayer)) {
        const Bounds box = caster.State().Geometry->Box().Transformed(_setup.WorldToMap * caster.State().World);
        const CellBlock block = CellsBetween(box.Min(), box.Max());
        for (int row = block.FirstRow; row < block.EndRow; ++row) {
            _staleCells[row] |= block.Columns;
        }
    }
}

void ShadowMap::Update(const Light& light, int size, const MeshWorld& world) {
    const float radius = std::max(light.ShadowRadius, LEAST_RADIUS);
    const Setup setup{WorldToMapOf(light, radius), size, light.Layers, light.GroundHeight};
    if (const Setup before = std::exchange(_setup, setup); before != setup || !_texture) {
        if (before.Size != size || !_texture) {
            CreateTexture();
        }
        // The width of a texel in the world: a radius of 16 at size 1024 gives 32 / 1024 =
        // 0.03125.
        _texelWidth = 2 * radius / size;
        _staleCells.fill(UINT64_MAX);
    }
    if (!IsStale(CellBlock{0, CELLS, UINT64_MAX})) {
        return;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, size, size);
    Gl::SetMode(Gl::Mode::Solid);
    _program.Use();
    AddStaleCells();
    // The quads lie at depth 1 and must replace whatever is stored; with GL_LEQUAL the old, nearer
    // depths would stay.
    DrawAdded(GL_ALWAYS);

    // Where a triangle reaches into a cell that is not stale, it writes what is there already.
    for (const PlacedSurface* surface : world.Surfaces()) {
        if (surface->State().CastsShadows && _setup.Layers.Contains(surface->State().Key.OnLayer)) {
            AddTriangles(*surface, -light.GetNode().Forward());
        }
    }
    DrawAdded(GL_LEQUAL);
    // Cleared last, because gathering the triangles above tests against these bits.
    _staleCells.fill(0);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

ShadowMap::CellBlock ShadowMap::CellsBetween(Vec2 min, Vec2 max) {
    // Because the test is negated, bounds that are not a number end here too and are not converted
    // to integers.
    if (!(max.x >= 0 && max.y >= 0 && min.x < 1 && min.y < 1)) {
        return {};
    }
    const Vec2i first = glm::max(min * float{CELLS}, Vec2(0));
    const Vec2i last = glm::min(max * float{CELLS}, Vec2(CELLS - 1));
    // The row end is exclusive. For columns 2 to 4 the first mask drops bits 0 and 1 and the
    // second those above 4, which leaves 28.
    return {first.y, last.y + 1, (UINT64_MAX << first.x) & (UINT64_MAX >> (CELLS - 1 - last.x))};
}

bool ShadowMap::IsStale(CellBlock block) const {
    return std::any_of(_staleCells.begin() + block.FirstRow, _staleCells.begin() + block.EndRow,
                       [&](uint64_t row) { return (row & block.Columns) != 0; });
}

void ShadowMap::CreateTexture() {
    // Storage from glTexStorage2D cannot change its size, so another size needs a new texture.
    _texture = Gl::Handle(Gl::Kind::Texture);
    Bind(0);
    // Sixteen bits part depths far finer than the map's texels are wide, and draw the same shadows as a float in half
    // the memory.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size(), Size());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    _framebuffer = Gl::Handle(Gl::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Name(), 0);
}

/// A quad at the far end for each run of stale cells, which wipes them.
void ShadowMap::AddStaleCells() {
    const auto corner = [](int column, int row) { return Vec3(Vec2(column, row) / float{CELLS}, 1); };
    for (int row = 0; row < CELLS; ++row) {
        for (uint64_t cells = _staleCells[row]; cells != 0;) {
            const int first = std::countr_zero(cells);
            // Takes one run of set bits at a time: binary 1101 gives a quad for column 0 and one
            // for columns 2 and 3.
            const int end = first + std::countr_one(cells >> first);
            _corners.insert(_corners.end(), {corner(first, row), corner(end, row), corner(end, row + 1),
                                             corner(first, row), corner(end, row + 1), corner(first, row + 1)});
            // Clears the bits up to the run's end. A run that reaches the last column is handled
            // apart, as shifting by all 64 bits is undefined.
            cells = end < CELLS ? cells >> end << end : 0;
        }
    }
}

void ShadowMap::AddTriangles(const PlacedSurface& caster, Vec3 towardsLight) {
    const Mesh& mesh = *caster.State().Geometry;
    const Mat4 localToMap = _setup.WorldToMap * caster.State().World;
    if (!IsStale(mesh.Box().Transformed(localToMap))) {
        return;
    }
    const Vec4 localLight = caster.ToLocal({towardsLight, 0});
    const Mat4& world = caster.State().World;
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    for (const Mesh::Chunk& chunk : mesh.Chunks()) {
        if (!IsStale(chunk.Box.Transformed(localToMap))) {
            continue;
        }
        for (const Mesh::Triangle& triangle : chunk.Triangles) {
            if (!caster.Faces(triangle, localLight)) {
                continue;
            }
            std::array<Vec3, 3> corners;
            for (size_t corner = 0; corner < corners.size(); ++corner) {
                // World space comes first because IsGround compares heights in the world.
                corners[corner] = world * Vec4(vertices[triangle.Corners[corner]].Position, 1);
            }
            if (IsGround(corners)) {
                continue;
            }
            for (Vec3& corner : corners) {
                corner = _setup.WorldToMap * Vec4(corner, 1);
            }
            const Vec2 min = glm::min(corners[0], glm::min(corners[1], corners[2]));
            const Vec2 max = glm::max(corners[0], glm::max(corners[1], corners[2]));
            // Tests the triangle's bounding rectangle, which may touch a stale cell that the
            // triangle itself misses; that costs some drawing but changes no depth.
            if (IsStale(CellsBetween(min, max))) {
                _corners.insert(_corners.end(), corners.begin(), corners.end());
            }
        }
    }
}

bool ShadowMap::IsGround(const std::array<Vec3, 3>& corners) const {
    // With the ground at 0, heights of -0.0005, 0 and 0 count as ground, while a slope from -1 to
    // 0 still casts.
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    return high <= _setup.GroundHeight && high - low < LEVEL_TOLERANCE;
}

void ShadowMap::DrawAdded(GLenum depthTest) {
    glDepthFunc(depthTest);
    if (!_corners.empty()) {
        _geometry.UploadVertices(std::as_bytes(std::span(_corners)));
        Gl::DrawArrays(static_cast<int>(_corners.size()));
        // A whole city's triangles are gathered only when the map is made anew; the few of a moving caster keep
        // their room.
        constexpr size_t KEPT_ROOM = 4096;
        _corners.clear();
        // Clearing keeps the memory, so a large list is swapped for an empty one.
        if (_corners.capacity() > KEPT_ROOM) {
            std::vector<Vec3>().swap(_corners);
            _geometry.ResizeVertices(0);
        }
    }
}

} // namespace kelmora
