#pragma once

#include "engine/core/object.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/text/font.hpp"

#include <map>
#include <unordered_map>

namespace kelmora {

/// The distance fields of all glyphs drawn so far, of every font and for every size, in one texture. When that is full
/// a taller one takes its place, in which every glyph keeps its texels.
class GlyphAtlas final : public Object {
public:
    /// Empty for a glyph without a shape. Both include the field's reach around the outline.
    struct Entry {
        /// In ems from the glyph's origin.
        Rect Area;
        Rect Texels;
    };

    GlyphAtlas();
    static GlyphAtlas& Get();

    const Entry& Find(const std::shared_ptr<Font>& font, uint32_t glyph);
    Texture& GetTexture() const { return *_texture; }

private:
    Entry Add(const Font& font, uint32_t glyph);
    std::optional<Vec2i> Reserve(Vec2i size);
    void Grow();

    std::map<std::shared_ptr<Font>, std::unordered_map<uint32_t, Entry>> _entries;
    std::unique_ptr<MonoTexture> _texture;
    Vec2i _pen{0};
    int _shelfEnd = 0;
};

} // namespace kelmora
