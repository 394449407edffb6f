#pragma once

#include "engine/core/object.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/text/font.hpp"
#include "engine/text/impl/distance_field.hpp"

#include <map>
#include <unordered_map>

namespace kelmora {

/// The distance fields of all glyphs drawn so far, of every font and for every size, in one texture for each detail.
/// When one is full a taller one takes its place, in which every glyph keeps its texels. The fine texture is made only
/// when something is drawn large, and holds only the glyphs that were.
class GlyphAtlas final : public Object {
public:
    enum class Detail { Usual, Fine };

    /// Empty for a glyph without a shape. Both include the field's reach around the outline.
    struct Entry {
        /// In ems from the glyph's origin.
        Rect Area;
        Rect Texels;
    };

    static GlyphAtlas& Get();
    static const FieldDetail& FieldOf(Detail detail);

    const Entry& Find(const std::shared_ptr<Font>& font, uint32_t glyph, Detail detail = Detail::Usual);
    Texture& GetTexture(Detail detail = Detail::Usual);

private:
    /// Shelves of glyphs, filled from the top left.
    struct Page {
        std::unique_ptr<MonoTexture> Texture;
        Vec2i Pen{0};
        int ShelfEnd = 0;
    };

    Page& PageOf(Detail detail);
    Entry Add(const Font& font, uint32_t glyph, Detail detail);
    static std::optional<Vec2i> Reserve(Page& page, Vec2i size);
    static void Grow(Page& page);

    std::map<std::tuple<std::shared_ptr<Font>, Detail>, std::unordered_map<uint32_t, Entry>> _entries;
    Page _usual;
    Page _fine;
};

} // namespace kelmora
