#pragma once

#include "engine/graphics/bitmap.hpp"

#include <array>

namespace kelmora {

/// How a picture of flat colours that is made as a distance field is drawn: each channel of its texture holds the
/// signed distance to the edge of one layer, 0.5 on the edge and more inside, reaching 0 and 1 `Reach` texels either
/// way; the layers lie over each other in the order of the channels. Its edges are sharp however large it is drawn.
struct LayeredField {
    static constexpr size_t MOST_LAYERS = 4;

    /// Premultiplied; clear for a channel without a layer.
    std::array<Color32, MOST_LAYERS> Layers{Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0}, Color32{0, 0, 0, 0},
                                            Color32{0, 0, 0, 0}};
    /// In texels.
    float Reach = 1;

    bool operator==(const LayeredField&) const = default;
};

} // namespace kelmora
