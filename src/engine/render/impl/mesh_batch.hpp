#pragma once

#include "engine/graphics/gl.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/layer.hpp"

namespace kelmora {

/// A vertex with its renderer's placement and colours worked in.
struct WorldVertex {
    Vec3 Position;
    glm::i8vec4 Normal;
    Color32 Tint;
    Color32 Emission;
    Vec2 Uv;
    Vec2 LightmapUv;
};

/// All that two surfaces must have in common to share a draw call.
struct BatchKey {
    /// Scenery is kept apart from small things, so that their moves leave its buffer alone. It is drawn after them.
    bool IsScenery = false;
    Layer OnLayer = Layer::Default;
    Shader Shading = Shader::Lit;
    std::shared_ptr<Texture> Picture;
    std::shared_ptr<Texture> Lightmap;
    WrapMode Wrap = WrapMode::Clamp;
    bool IsBlended = false;
    bool IsDoubleSided = false;
    bool ReceivesShadows = true;

    auto operator<=>(const BatchKey&) const = default;
};

/// The vertices of all surfaces with one key. Each pass picks its triangles from them.
class MeshBatch {
public:
    struct Range {
        uint32_t First = 0;
        uint32_t Count = 0;
    };

    MeshBatch();

    /// Takes the first gap that is large enough.
    Range Allocate(uint32_t count);
    void Free(Range range);
    bool IsEmpty() const { return _used.empty(); }

    std::span<WorldVertex> Edit(Range range);
    std::span<const WorldVertex> Read(Range range) const {
        return std::span(_vertices).subspan(range.First, range.Count);
    }
    const WorldVertex& operator[](uint32_t index) const { return _vertices[index]; }

    /// The triangles of the next draw.
    std::vector<uint32_t> Indices;
    /// Draws `Indices` with the program in use, and empties them.
    void Draw();

private:
    std::vector<WorldVertex> _vertices;
    /// By position.
    std::vector<Range> _used;
    Gl::Geometry _geometry;
    size_t _uploadedCount = 0;
    uint32_t _firstStale = UINT32_MAX;
    uint32_t _endOfStale = 0;
};

} // namespace kelmora
