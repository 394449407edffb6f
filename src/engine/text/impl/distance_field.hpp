#pragma once

#include "engine/text/font.hpp"

namespace kelmora {

/// A glyph as its distances from the outline: 255 at `REACH` texels inside, 0 at as many outside.
struct DistanceField {
    static constexpr float TEXELS_PER_EM = 48;
    static constexpr int REACH = 12;

    /// Exact, also where contours overlap. Takes about 0.1 ms.
    static DistanceField Of(const GlyphOutline& outline);

    /// The bottom left corner, in texels from the glyph's origin.
    Vec2i Corner{0};
    /// 0 for a glyph without a shape.
    Vec2i Size{0};
    /// Rows from the bottom up.
    std::vector<uint8_t> Texels;
};

} // namespace kelmora
