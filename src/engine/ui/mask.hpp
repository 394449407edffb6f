#pragma once

#include "engine/ui/ui_element.hpp"

namespace kelmora {

/// Cuts the graphics on its node and below it to its rectangle, and the taps too. What is cut away costs nothing to
/// draw. Of several rounded masks inside each other, the innermost whose corners a graphic touches rounds it.
class Mask final : public UiElement {
public:
    /// Of the corners; at most half the shorter side counts, which makes a pill or a circle.
    float Radius = 0;

    void Describe(UiTraits& traits) override { traits.Clipper = this; }

    KELMORA_COMPONENT(Mask, Radius)
};

} // namespace kelmora
