/*
 * Turns a renderer's surface into a state, lays its vertices in world space into a range of a
 * batch, and lists the triangles that a camera can see as indices into that batch.
 * SurfaceState::Of decides whether a surface is drawn and under which key; PlacedSurface then
 * holds the range until it is destroyed. SetState recomputes what derives from the state and
 * rewrites the vertices, while VisibleTriangles keeps its last result until the view or the state
 * changes.
 */
#include "engine/render/impl/placed_surface.hpp"

#include "engine/render/impl/frustum.hpp"
#include "engine/render/render_settings.hpp"

namespace kelmora {
namespace {

constexpr size_t LEAST_SCENERY_VERTICES = 8192;
/// A fading solid casts its shadow down to this opacity.
constexpr float LEAST_CASTING_ALPHA = 0.5f;

bool IsTiled(const Mesh& mesh) {
    const Rect& range = mesh.UvRange();
    return std::min(range.Min.x, range.Min.y) < 0 || std::max(range.Max().x, range.Max().y) > 1;
}

bool HasUvs(const Mesh& mesh) {
    return mesh.UvRange().Size.x > 0 && mesh.UvRange().Size.y > 0;
}

// Gives a scale and an offset that put the range's minimum on the picture's first corner, moved by
// the scroll. With a range from 0.25 to 0.75 and a picture from 0 to 1, the scale is 2 and the
// offset -0.5, so 0.25 becomes 0 and 0.75 becomes 1. HasUvs keeps the size of a fitted range,
// which is divided by, above zero.
Vec4 UvMappingOf(const Surface& surface) {
    const Mesh& mesh = *surface.Geometry;
    const Sprite& picture = *surface.Look->Picture;
    const bool isFitted =
        surface.MappedPicture && surface.MappedPicture.get() != &picture && HasUvs(mesh) && !IsTiled(mesh);
    const Rect range = isFitted ? mesh.UvRange() : Rect{Vec2(0), Vec2(1)};

    const Vec2 topLeft = picture.Uv({0, 1});
    const Vec2 size = picture.Uv({1, 0}) - topLeft;
    const Vec2 scale = size / range.Size;
    // Drops whole repeats: an offset of 0.25 in y becomes -0.25 and then 0.75.
    const Vec2 scroll = glm::fract(surface.Look->TextureOffset * Vec2(1, -1));
    return {scale, topLeft + scroll * size - range.Min * scale};
}

std::shared_ptr<Texture> LightmapOf(const MeshRenderer& renderer) {
    if (renderer.LightmapIndex < 0) {
        return nullptr;
    }
    const auto& lightmaps = RenderSettings::Current().Lightmaps;
    return renderer.LightmapIndex < std::ssize(lightmaps) ? lightmaps[renderer.LightmapIndex].ColorMap : nullptr;
}

Vec2 Mapped(Vec2 uv, Vec4 mapping) {
    return uv * Vec2(mapping) + Vec2(mapping.z, mapping.w);
}

// The 255 added before the shift makes white neutral: 200 * 255 + 255 is 51255, and shifted by 8
// bits that is 200 again.
Color32 Multiplied(Color32 a, Color32 b) {
    const auto product = [](int x, int y) -> uint8_t { return (x * y + 255) >> 8; };
    return {product(a.R, b.R), product(a.G, b.G), product(a.B, b.B), product(a.A, b.A)};
}

} // namespace

BatchKey SurfaceState::KeyOf(const Surface& surface) {
    const Material& material = *surface.Look;
    const Mesh& mesh = *surface.Geometry;
    const bool repeats = material.Picture && (IsTiled(mesh) || material.TextureOffset != Vec2(0));
    return {.IsScenery = mesh.Vertices().size() >= LEAST_SCENERY_VERTICES,
            .Shading = material.Shader,
            .Picture = material.Picture ? material.Picture->GetTexture() : nullptr,
            .Wrap = repeats ? WrapMode::Repeat : WrapMode::Clamp,
            .IsBlended = material.Transparent || material.Shader == Shader::Additive || mesh.HasSeeThroughVertices(),
            .IsDoubleSided = material.DoubleSided};
}

std::optional<SurfaceState> SurfaceState::Of(const MeshRenderer& renderer, const Surface& surface) {
    const Material& material = *surface.Look;
    const Mesh& mesh = *surface.Geometry;
    const Mat4& world = renderer.GetNode().WorldMatrix();
    const Color tint = material.Color * renderer.GetColor();
    // A determinant that is zero, subnormal, infinite or not a number is turned away, since
    // SetState inverts this matrix.
    if (tint.A <= 0 || mesh.Chunks().empty() || !std::isnormal(glm::determinant(world))) {
        return std::nullopt;
    }

    BatchKey key = KeyOf(surface);
    // Taken before the tint counts, so that fading does not end a solid's shadow at once: at
    // opacity 0.7 it is blended and still casts, at 0.4 it no longer does.
    const bool isSeeThrough = key.IsBlended;
    key.OnLayer = renderer.GetNode().GetLayer();
    key.Lightmap = LightmapOf(renderer);
    key.IsBlended = isSeeThrough || tint.A < 1;
    key.ReceivesShadows = renderer.ReceiveShadows;
    return SurfaceState{
        .Geometry = surface.Geometry,
        .World = world,
        .Key = std::move(key),
        .Tint = tint,
        .Emission = material.Emission + renderer.Emission(),
        .UvMapping = material.Picture ? UvMappingOf(surface) : Vec4(0),
        .LightmapMapping = renderer.LightmapScaleOffset,
        .CastsShadows = renderer.CastShadows && !isSeeThrough && tint.A >= LEAST_CASTING_ALPHA,
    };
}

// Leaves out mesh and key, so it suits two states of one placed surface, where SetState requires
// both to stay the same.
bool SurfaceState::CastsSameShadowAs(const SurfaceState& other) const {
    return CastsShadows == other.CastsShadows && World == other.World;
}

PlacedSurface::PlacedSurface(SurfaceState state, MeshBatch& batch, int64_t sync)
    : _batch(batch), _range(batch.Allocate(state.Geometry->Vertices().size())) {
    SetState(std::move(state), sync);
}

void PlacedSurface::SetState(SurfaceState state, int64_t sync) {
    _state = std::move(state);
    _changedIn = sync;
    // VisibleTriangles compares the view but not the world matrix, so a moved surface would
    // otherwise keep its old list.
    _visible.IsCurrent = false;
    const Mesh& mesh = *_state.Geometry;
    const Mat4 world = _state.World;
    _toLocal = glm::inverse(world);
    _worldBox = mesh.Box().Transformed(world);
    Place();
}

namespace {
int64_t placedVertices = 0;
} // namespace

int64_t PlacedSurface::VerticesPlaced() {
    return placedVertices;
}

void PlacedSurface::Place() const {
    const Mesh& mesh = *_state.Geometry;
    placedVertices += static_cast<int64_t>(mesh.Vertices().size());
    const Mat4& world = _state.World;
    // The transposed inverse keeps normals at right angles to their surface under uneven scale,
    // where the world matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::mat3(_toLocal));
    const Color32 tint = Color32::From(_state.Tint);
    const Color32 emission = Color32::From(_state.Emission);
    const bool hasUvs = HasUvs(mesh);
    WorldVertex* placed = _batch.Edit(_range).data();
    // Written in mesh order, so that batch index _range.First + i is mesh vertex i, which
    // VisibleTriangles and WorldPosition count on.
    for (const MeshVertex& vertex : mesh.Vertices()) {
        // A mesh without a uv area takes its lightmap coordinates from local x and z.
        const Vec2 lightmapUv = hasUvs ? vertex.Uv : Vec2(vertex.Position.x, vertex.Position.z);
        *placed++ = {
            .Position = world * Vec4(vertex.Position, 1),
            .Normal = glm::i8vec4(Normalized(normalMatrix * vertex.Normal) * float{INT8_MAX}, 0),
            .Tint = Multiplied(vertex.Tint, tint),
            .Emission = emission,
            .Uv = Mapped(vertex.Uv, _state.UvMapping),
            .LightmapUv = Mapped(lightmapUv, _state.LightmapMapping),
        };
    }
}

// There is room for one view, so a call with another one rewrites the list, and a span returned
// before must no longer be used.
std::span<const uint32_t> PlacedSurface::VisibleTriangles(const Mat4& viewProjection, Vec4 eye) const {
    if (!_visible.IsCurrent || _visible.ViewProjection != viewProjection || _visible.Eye != eye) {
        _visible.ViewProjection = viewProjection;
        _visible.Eye = eye;
        _visible.IsCurrent = true;
        _visible.Indices.clear();
        // Frustum and eye are brought into the mesh's space once, which spares transforming its
        // vertices for the tests.
        const Frustum frustum(viewProjection * _state.World);
        const Vec4 localEye = ToLocal(eye);
        const std::vector<MeshVertex>& vertices = _state.Geometry->Vertices();
        const auto isInView = [&](const Mesh::Triangle& triangle) {
            const auto& [a, b, c] = triangle.Corners;
            return frustum.Touches({vertices[a].Position, vertices[b].Position, vertices[c].Position});
        };
        for (const Mesh::Chunk& chunk : _state.Geometry->Chunks()) {
            if (!frustum.Touches(chunk.Box)) {
                continue;
            }
            // What is left out here would have been cut away unseen, which costs more in software than the test.
            const bool isWhollyInView = frustum.Holds(chunk.Box);
            for (const Mesh::Triangle& triangle : chunk.Triangles) {
                if (Faces(triangle, localEye) && (isWhollyInView || isInView(triangle))) {
                    for (const uint32_t corner : triangle.Corners) {
                        _visible.Indices.push_back(_range.First + corner);
                    }
                }
            }
        }
    }
    return _visible.Indices;
}

} // namespace kelmora
