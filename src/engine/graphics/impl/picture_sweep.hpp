#pragma once

#include "engine/graphics/texture.hpp"

namespace kelmora {

/// `PictureUse`'s sweep: the pictures that hold more than their encoded form, and what lets them go.
class PictureSweep {
public:
    /// Has the sweep look at a picture that now holds more than its encoded form. Any thread.
    static void Arrive(const std::shared_ptr<Texture>& picture);
    /// How many sweeps have run: the drawn frames, as a picture's touches count them. Any thread.
    static int64_t Frame();

    static void Run();
    static void DropAfterNextDraw(std::shared_ptr<void> held);
    static size_t HeldBytes();
    /// Whether a `ReadiedPictures` holds it, and it has not been stamped since it was readied.
    static bool IsReadying(const Texture& picture);

private:
    /// Whether it is readied, or was touched within its patience.
    static bool IsKept(const Texture& picture, double now, int64_t frame);
};

} // namespace kelmora
