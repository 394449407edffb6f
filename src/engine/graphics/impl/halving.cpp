#include "engine/graphics/impl/halving.hpp"

namespace kelmora {

void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        const auto scaled = [alpha = pixel.A](uint8_t channel) -> uint8_t { return (channel * alpha + 127) / 255; };
        pixel = {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
    }
}

namespace {

uint8_t Mean(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return (a + b + c + d + 2) / 4;
}

Color32 Mean(Color32 a, Color32 b, Color32 c, Color32 d) {
    return {Mean(a.R, b.R, c.R, d.R), Mean(a.G, b.G, c.G, d.G), Mean(a.B, b.B, c.B, d.B), Mean(a.A, b.A, c.A, d.A)};
}

/// `Halved`, from a picture of that size into the texels at `into`, which may be the picture's own: each is written
/// after the block that it is made of is read, and before any texel of a later block. Returns the size halved.
template <class Texel>
Vec2i HalveInto(const Texel* from, Vec2i size, Texel* into) {
    const Vec2i half = glm::max(size / 2, 1);
    const int nextColumn = size.x > 1 ? 1 : 0;
    const int nextRow = size.y > 1 ? size.x : 0;
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const Texel* block = &from[2 * (static_cast<ptrdiff_t>(y) * size.x + x)];
            *into++ = Mean(block[0], block[nextColumn], block[nextRow], block[nextRow + nextColumn]);
        }
    }
    return half;
}

} // namespace

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(glm::max(bitmap.Size() / 2, 1));
    HalveInto(bitmap.Pixels().data(), bitmap.Size(), half.Pixels().data());
    return half;
}

Vec2i Halved(const uint8_t* from, Vec2i size, uint8_t* into) {
    return HalveInto(from, size, into);
}

Bitmap PremultipliedAndHalved(Bitmap pixels, int halvings, bool isField) {
    if (halvings == 0 || pixels.Pixels().empty()) {
        if (!isField) {
            Premultiply(pixels);
        }
        return pixels;
    }
    const Vec2i size = pixels.Size();
    // A picture of fewer rows is one strip, halved as a whole; the rows below the last whole strip are left out, as
    // halving leaves out an odd last row.
    const int stripRows = std::min(1 << halvings, size.y);
    const int strips = size.y / stripRows;
    // One strip's memory, halved in place, for all of them.
    Bitmap strip({size.x, stripRows});
    Bitmap smaller;
    for (int i = 0; i < strips; ++i) {
        const size_t stripPixels = strip.Pixels().size();
        std::ranges::copy(pixels.Pixels().subspan(i * stripPixels, stripPixels), strip.Pixels().begin());
        if (!isField) {
            Premultiply(strip);
        }
        Vec2i halved = strip.Size();
        for (int halving = 0; halving < halvings; ++halving) {
            halved = HalveInto(strip.Pixels().data(), halved, strip.Pixels().data());
        }
        if (i == 0) {
            smaller = Bitmap({halved.x, halved.y * strips});
        }
        const auto row = strip.Pixels().first(static_cast<size_t>(halved.x) * halved.y);
        std::ranges::copy(row, smaller.Pixels().begin() + static_cast<ptrdiff_t>(i * row.size()));
    }
    return smaller;
}

} // namespace kelmora
