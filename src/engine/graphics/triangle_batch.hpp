#pragma once

#include "engine/graphics/texture.hpp"

#include <functional>

namespace kelmora {

struct BatchVertex {
    Vec3 Position{0};
    Vec2 Uv{0};
    /// Premultiplied (`Color32::Premultiplied`); with its alpha then set to 0 it adds light.
    Color32 Tint;
};

/// Unlit, blended triangles that are made anew each frame: lines, trails, particles. They are drawn from both sides, in
/// the order given, and a run of them with one texture is one draw call.
class TriangleBatch {
public:
    TriangleBatch();
    ~TriangleBatch();

    /// A null texture is white. The texture must live until the next flush.
    void Add(Texture* texture, std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
    /// Every four vertices go round one quad.
    void AddQuads(Texture* texture, std::span<const BatchVertex> corners);
    /// Draws what has gathered. Call it before drawing in any other way.
    void Flush();
    /// Lets another batch gather in the same way: `draw` is called before anything else is drawn.
    void Defer(std::function<void()> draw);

    /// For the renderer, at the start of a pass.
    void Begin(const Mat4& viewProjection) { _viewProjection = viewProjection; }

private:
    struct Device;

    /// Gives the index of the first of them.
    uint32_t AddVertices(Texture* texture, std::span<const BatchVertex> vertices);

    std::unique_ptr<Device> _device;
    Mat4 _viewProjection{1};
    std::function<void()> _deferred;
    Texture* _texture = nullptr;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace kelmora
