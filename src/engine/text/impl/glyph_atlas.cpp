/*
 * Makes a glyph's distance field when it is first asked for, and packs it into the page of its
 * detail. `Find` answers from the entries, or has `Add` compute the field, reserve a place and
 * write the texels. Reserving may replace the page's texture by a taller one, so a reference from
 * `GetTexture` holds only until a new glyph is added.
 */
#include "engine/text/impl/glyph_atlas.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace kelmora {
namespace {

/// The usual page has room for some 150 glyphs, which is about what a screen needs; it doubles as more come, up to
/// some 2400. Each row costs its bytes twice, here and on the device. The fine page starts with room for a dozen.
constexpr Vec2i USUAL_FIRST_SIZE{2048, 256};
constexpr Vec2i FINE_FIRST_SIZE{1024, 256};
// In texels. Both first heights reach it exactly by doubling: 256, 512, 1024, 2048, 4096.
constexpr int MAX_HEIGHT = 4096;

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return Engine::System<GlyphAtlas>();
}

const FieldDetail& GlyphAtlas::FieldOf(Detail detail) {
    return detail == Detail::Fine ? DistanceField::FINE : DistanceField::USUAL;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const std::shared_ptr<Font>& font, uint32_t glyph, Detail detail) {
    // Glyphs without a shape or without room are remembered as empty entries too, so they are not
    // computed again. The key shares ownership of the font.
    const auto [place, isNew] = _entries[{font, detail}].try_emplace(glyph);
    if (isNew) {
        place->second = Add(*font, glyph, detail);
    }
    return place->second;
}

Texture& GlyphAtlas::GetTexture(Detail detail) {
    return *PageOf(detail).Texture;
}

GlyphAtlas::Page& GlyphAtlas::PageOf(Detail detail) {
    Page& page = detail == Detail::Fine ? _fine : _usual;
    if (!page.Texture) {
        page.Texture = std::make_unique<MonoTexture>(detail == Detail::Fine ? FINE_FIRST_SIZE : USUAL_FIRST_SIZE);
    }
    return page;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph, Detail detail) {
    const FieldDetail& fieldDetail = FieldOf(detail);
    const DistanceField field = DistanceField::Of(font.Outline(glyph, fieldDetail.Flatness()), fieldDetail);
    Page& page = PageOf(detail);
    const std::optional<Vec2i> corner = field.Texels.empty() ? std::nullopt : Reserve(page, field.Size);
    if (!corner) {
        return {};
    }
    page.Texture->Write(*corner, field.Size, field.Texels);
    const float texelsPerEm = fieldDetail.TexelsPerEm;
    return {{Vec2(field.Corner) / texelsPerEm, Vec2(field.Size) / texelsPerEm}, {*corner, field.Size}};
}

std::optional<Vec2i> GlyphAtlas::Reserve(Page& page, Vec2i size) {
    const int width = page.Texture->Width();
    // In a page 2048 wide, with the pen at (2000, 0) and the shelf ending at 60, a glyph of 70 by
    // 50 goes to (0, 60). The pen moves to (70, 60) and the shelf's end to 110.
    const Vec2i corner = page.Pen.x + size.x > width ? Vec2i(0, page.ShelfEnd) : page.Pen;
    if (size.x > width || corner.y + size.y > MAX_HEIGHT) {
        Log::Warning("The glyph atlas is full.");
        return std::nullopt;
    }
    page.Pen = corner + Vec2i(size.x, 0);
    page.ShelfEnd = std::max(page.ShelfEnd, corner.y + size.y);
    while (page.Texture->Height() < page.ShelfEnd) {
        Grow(page);
    }
    return corner;
}

// Only the height doubles, so the texel positions in existing entries stay right.
void GlyphAtlas::Grow(Page& page) {
    const Bitmap old = page.Texture->ReadPixels();
    std::vector<uint8_t> texels(old.Pixels().size());
    std::ranges::transform(old.Pixels(), texels.begin(), &Color32::R);
    page.Texture = std::make_unique<MonoTexture>(old.Size() * Vec2i(1, 2));
    page.Texture->Write({0, 0}, old.Size(), texels);
}

} // namespace kelmora
