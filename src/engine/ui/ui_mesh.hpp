#pragma once

#include "engine/graphics/layered_field.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

#include <memory>
#include <vector>

namespace kelmora {

class Texture;

struct UiVertex {
    /// In the node's own space.
    Vec2 Position{0};
    /// As `Sprite::Uv` gives them; texels of the glyph atlas for text.
    Vec2 Uv{0};
    Color Tint;
    /// For text: how far the edge is moved outwards and how wide it is blurred, in texels.
    Vec2 Edge{0};
};

/// The triangles of one graphic, which share one texture. They may face either way.
struct UiMesh {
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    /// Without one, the vertices' colours alone are drawn, which is cheapest.
    std::shared_ptr<Texture> Picture;
    /// The fewest texels of the picture to a unit of the node's space, which each drawing tells the picture, and the
    /// building of the mesh too, as if drawn at the node's own size; 0 tells nothing.
    float TexelsPerUnit = 0;
    /// For a picture that is a distance field, how it is drawn; such a picture is sharp at any size, and its mesh tells
    /// it no `TexelsPerUnit`.
    std::optional<LayeredField> Field;
    /// Whether UVs beyond 0..1 repeat the picture.
    bool Repeats = false;
    bool IsText = false;
    /// Text drawn from the glyph atlas's fine fields, as a glyph drawn large needs.
    bool IsFineText = false;
    /// Adds light to what lies beneath, in place of covering it.
    bool IsAdditive = false;

    /// Returns its index.
    uint32_t AddVertex(Vec2 position, Color tint = {}, Vec2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins the last four vertices, which go round the quad.
    void CloseQuad();
    /// `uv.Min` is shown at the bottom left corner of `area`.
    void AddQuad(const Rect& area, const Rect& uv = {}, Color tint = {});

    /// Cuts every triangle along the line where dot(position, normal) is `offset`.
    void Split(Vec2 normal, float offset);
    /// The same, and drops what lies on the side that the normal points to.
    void Clip(Vec2 normal, float offset);

    Rect Bounds() const;
    /// Keeps the memory.
    void Clear();
};

} // namespace kelmora
