#include "engine/text/impl/glyph_atlas.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/text/impl/distance_field.hpp"

namespace kelmora {
namespace {

constexpr int FIRST_HEIGHT = 256;
/// Room for some 2,500 glyphs.
constexpr int MAX_HEIGHT = 4096;

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return Engine::System<GlyphAtlas>();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const std::shared_ptr<Font>& font, uint32_t glyph) {
    const auto [place, isNew] = _entries[font].try_emplace(glyph);
    if (isNew) {
        place->second = Add(*font, glyph);
    }
    return place->second;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    return {std::exchange(_firstChangedRow, std::nullopt).value_or(_shelfEnd), _shelfEnd};
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph) {
    const DistanceField field = DistanceField::Of(font.Outline(glyph));
    const std::optional<Vec2i> corner = field.Texels.empty() ? std::nullopt : Reserve(field.Size);
    if (!corner) {
        return {};
    }
    for (int y = 0; y < field.Size.y; ++y) {
        std::copy_n(&field.Texels[y * field.Size.x], field.Size.x, &_texels[(corner->y + y) * WIDTH + corner->x]);
    }
    _firstChangedRow = _firstChangedRow.value_or(corner->y);
    const Rect area{Vec2(field.Corner) / DistanceField::TEXELS_PER_EM, Vec2(field.Size) / DistanceField::TEXELS_PER_EM};
    return {area, {*corner, field.Size}};
}

std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
    const Vec2i corner = _pen.x + size.x > WIDTH ? Vec2i(0, _shelfEnd) : _pen;
    if (size.x > WIDTH || corner.y + size.y > MAX_HEIGHT) {
        Log::Warning("The glyph atlas is full.");
        return std::nullopt;
    }
    _pen = corner + Vec2i(size.x, 0);
    _shelfEnd = std::max(_shelfEnd, corner.y + size.y);
    while (Height() < _shelfEnd) {
        _texels.resize(static_cast<size_t>(WIDTH) * std::max(FIRST_HEIGHT, Height() * 2));
    }
    return corner;
}

} // namespace kelmora
