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

/// The vertices of all surfaces with one key, on the device. Each pass picks its triangles from them. What is placed
/// is held here only until it is sent.
class MeshBatch {
public:
    struct Range {
        uint32_t First = 0;
        uint32_t Count = 0;
    };

    MeshBatch();

    /// Of `WorldVertex`, as the mesh programs read it.
    static std::vector<Gl::Attribute> VertexLayout();

    /// Takes the first gap that is large enough.
    Range Allocate(uint32_t count);
    void Free(Range range);
    bool IsEmpty() const { return _used.empty(); }
    /// Whether the room on the device has stood more than twice what its ranges take, by a good deal, since before
    /// that time (`Time::Real`): as after a city's scenery was placed beside the last one's, which then went.
    bool IsSparseSince(double time) const;

    /// Room for the vertices of a range, which `Send` puts in their place. Valid until the next call.
    std::span<WorldVertex> Edit(Range range);
    /// Whether the vertices sent were lost with their context since the last call, so that every range must be edited
    /// again.
    bool TakeLoss();
    /// Sends what was edited to the device, and lets it go.
    void Send();

    /// The triangles of the next draw.
    std::vector<uint32_t> Indices;
    /// Draws `Indices` with the program in use, and empties them.
    void Draw();

private:
    void NoteSparseness();

    /// The vertices edited since they were last sent, in the order of their editing.
    std::vector<WorldVertex> _edited;
    std::vector<Range> _editedRanges;
    /// By position.
    std::vector<Range> _used;
    uint32_t _usedCount = 0;
    /// Past the highest range taken since the batch was last empty: the room on the device.
    uint32_t _end = 0;
    /// Since when the room has been sparse; none while it is not.
    std::optional<double> _sparseSince;
    Gl::Geometry _geometry;
    uint32_t _sentCount = 0;
};

} // namespace kelmora
