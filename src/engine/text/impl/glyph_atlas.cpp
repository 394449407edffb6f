#include "engine/text/impl/glyph_atlas.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/text/impl/distance_field.hpp"

namespace kelmora {
namespace {

constexpr int WIDTH = 2048;
/// Room for some 150 glyphs, which is about what a screen needs; it doubles as more come, up to some 2400. Each row
/// costs its bytes twice, here and on the device.
constexpr int FIRST_HEIGHT = 256;
constexpr int MAX_HEIGHT = 4096;

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(std::make_unique<MonoTexture>(Vec2i(WIDTH, FIRST_HEIGHT))) {}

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

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph) {
    const DistanceField field = DistanceField::Of(font.Outline(glyph));
    const std::optional<Vec2i> corner = field.Texels.empty() ? std::nullopt : Reserve(field.Size);
    if (!corner) {
        return {};
    }
    _texture->Write(*corner, field.Size, field.Texels);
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
    while (_texture->Height() < _shelfEnd) {
        Grow();
    }
    return corner;
}

void GlyphAtlas::Grow() {
    const Bitmap old = _texture->ReadPixels();
    std::vector<uint8_t> texels(old.Pixels().size());
    std::ranges::transform(old.Pixels(), texels.begin(), &Color32::R);
    _texture = std::make_unique<MonoTexture>(old.Size() * Vec2i(1, 2));
    _texture->Write({0, 0}, old.Size(), texels);
}

} // namespace kelmora
