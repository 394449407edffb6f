#pragma once

#include "engine/text/font.hpp"

namespace kelmora {

/// How finely a field is sampled, and how far from the outline it reaches.
struct FieldDetail {
    float TexelsPerEm = 0;
    int Reach = 0;

    /// The farthest, in ems, that the flattened outline may stray from the true one.
    float Flatness() const { return 0.05f / TexelsPerEm; }
    float ReachInEms() const { return Reach / TexelsPerEm; }
};

/// A glyph as its distances from the outline: 255 at the reach inside, 0 at as many outside.
///
/// Its 256 steps of distance are too coarse for a glyph drawn much larger than some 100 pixels to the em: there the
/// fine detail is drawn, with four times the texels to the em, and steps a quarter as long in the glyph.
struct DistanceField {
    static constexpr FieldDetail USUAL{48, 12};
    /// Reaches 0.1 em, enough for an outline of a tenth of the size.
    static constexpr FieldDetail FINE{192, 20};

    /// Exact, also where contours overlap. Takes about 0.1 ms for the usual detail and 1 ms for the fine.
    static DistanceField Of(const GlyphOutline& outline, const FieldDetail& detail = USUAL);

    FieldDetail Detail;
    /// The bottom left corner, in texels from the glyph's origin.
    Vec2i Corner{0};
    /// 0 for a glyph without a shape.
    Vec2i Size{0};
    /// Rows from the bottom up.
    std::vector<uint8_t> Texels;
};

} // namespace kelmora
