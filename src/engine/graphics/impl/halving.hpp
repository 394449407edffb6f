#pragma once

#include "engine/graphics/bitmap.hpp"

namespace kelmora {

/// With the alpha multiplied in, as all blending expects it.
void Premultiply(Bitmap& bitmap);
/// The next mipmap of a premultiplied picture: each pixel the mean of a block of four, the odd last row and column
/// left out.
Bitmap Halved(const Bitmap& bitmap);
/// The same, of one channel by rows without padding, from a picture of that size into `into`, which takes a quarter
/// of its texels. Returns the size halved.
Vec2i Halved(const uint8_t* from, Vec2i size, uint8_t* into);
/// Premultiplied but for a field, and halved that often. Each strip of the rows that make one row of the smaller
/// picture is premultiplied and halved on its own, to the same pixels as the whole halved in turn: only the smaller
/// picture is made beside the whole, which may be the decoder's one copy, never a quarter of it or a premultiplied
/// copy.
Bitmap PremultipliedAndHalved(Bitmap pixels, int halvings, bool isField);

} // namespace kelmora
