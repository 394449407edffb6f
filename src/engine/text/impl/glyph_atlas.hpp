#pragma once

#include "engine/core/object.hpp"
#include "engine/text/font.hpp"

#include <map>
#include <unordered_map>

namespace kelmora {

/// The distance fields of all glyphs drawn so far, of every font and for every size, in one picture of one channel.
/// It only ever grows in height, so a glyph's texels stay where they are.
class GlyphAtlas final : public Object {
public:
    static constexpr int WIDTH = 2048;

    /// Empty for a glyph without a shape. Both include the field's reach around the outline.
    struct Entry {
        /// In ems from the glyph's origin.
        Rect Area;
        Rect Texels;
    };

    static GlyphAtlas& Get();

    const Entry& Find(const std::shared_ptr<Font>& font, uint32_t glyph);

    int Height() const { return static_cast<int>(_texels.size() / WIDTH); }
    const std::vector<uint8_t>& Texels() const { return _texels; }
    /// The first row and the end of the rows written since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    Entry Add(const Font& font, uint32_t glyph);
    std::optional<Vec2i> Reserve(Vec2i size);

    std::map<std::shared_ptr<Font>, std::unordered_map<uint32_t, Entry>> _entries;
    std::vector<uint8_t> _texels;
    Vec2i _pen{0};
    int _shelfEnd = 0;
    std::optional<int> _firstChangedRow;
};

} // namespace kelmora
