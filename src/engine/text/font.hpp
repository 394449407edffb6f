#pragma once

#include "engine/assets/asset.hpp"

namespace kelmora {

/// All lengths of a font are in ems, with Y up from the baseline.
struct ShapedGlyph {
    uint32_t Id = 0;
    /// The index of the first character that it stands for.
    uint32_t Character = 0;
    float Advance = 0;
    Vec2 Offset{0};
};

/// Closed polygons.
using GlyphOutline = std::vector<std::vector<Vec2>>;

/// A typeface in one weight. Main thread only.
class Font final : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".ttf"};
    static std::shared_ptr<Font> Load(const AssetFile& file);

    /// The kit's usual and heaviest weights. They stay loaded.
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Heavy();

    /// Throws `AssetError` for bytes that are no font.
    explicit Font(std::string bytes);
    ~Font() override;

    /// Left to right, with kerning and accents but no ligatures. What the font lacks becomes a question mark.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// Its curves flattened so that they stray no farther than `flatness` ems.
    GlyphOutline Outline(uint32_t glyph, float flatness) const;
    float CapHeight() const { return _capHeight; }

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    float _capHeight = 0;
};

} // namespace kelmora
