/*
 * Gathers textured triangles in memory and draws each run that shares a texture with one call.
 * Both ways of adding go through AddVertices, which flushes first when the texture changes or a
 * deferred draw is waiting, so what came earlier is drawn earlier. Flush runs the deferred draw,
 * then the gathered triangles, and leaves both lists empty.
 */
#include "engine/graphics/triangle_batch.hpp"

#include "engine/graphics/gl.hpp"

namespace kelmora {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vTint;
void main() {
    vUv = uv;
    vTint = tint;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vTint;
out vec4 result;
void main() {
    result = texture(picture, vUv) * vTint;
})";

// Two triangles that share the diagonal 0-2; a quad that starts at vertex 4 gives 4, 5, 6, 4, 6,
// 7.
constexpr std::array<uint32_t, 6> QUAD_INDICES = {0, 1, 2, 0, 2, 3};

} // namespace

struct TriangleBatch::Device {
    Gl::Program Program{VERTEX_SHADER, FRAGMENT_SHADER};
    Gl::Geometry Geometry{sizeof(BatchVertex),
                          {{3, GL_FLOAT, offsetof(BatchVertex, Position)},
                           {2, GL_FLOAT, offsetof(BatchVertex, Uv)},
                           {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint)}}};
};

TriangleBatch::TriangleBatch() : _device(std::make_unique<Device>()) {}

TriangleBatch::~TriangleBatch() = default;

void TriangleBatch::Add(Texture* texture, std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    const uint32_t first = AddVertices(texture, vertices);
    for (const uint32_t index : indices) {
        _indices.push_back(first + index);
    }
}

void TriangleBatch::AddQuads(Texture* texture, std::span<const BatchVertex> corners) {
    for (uint32_t quad = AddVertices(texture, corners); quad + 4 <= _vertices.size(); quad += 4) {
        for (const uint32_t index : QUAD_INDICES) {
            _indices.push_back(quad + index);
        }
    }
}

void TriangleBatch::Defer(std::function<void()> draw) {
    Flush();
    _deferred = std::move(draw);
}

void TriangleBatch::Flush() {
    // Emptied before the call, so a draw that flushes this batch again does not start itself a
    // second time.
    if (const auto draw = std::exchange(_deferred, {})) {
        draw();
    }
    if (!_indices.empty()) {
        _device->Program.Use();
        // The matrix is read here and not in Add, so triangles still waiting when Begin is called
        // get the new one.
        _device->Program.Set("viewProjection", _viewProjection);
        (_texture ? _texture : Texture::White().get())->Bind();
        _device->Geometry.Upload(_vertices, _indices);
        _device->Geometry.Draw(0, _indices.size());
    }
    _vertices.clear();
    _indices.clear();
}

uint32_t TriangleBatch::AddVertices(Texture* texture, std::span<const BatchVertex> vertices) {
    if ((texture != _texture || _deferred) && !vertices.empty()) {
        // The old run must go out before _texture changes, because Flush binds that field.
        Flush();
        _texture = texture;
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return first;
}

} // namespace kelmora
