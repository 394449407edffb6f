#pragma once

#include "engine/ui/ui_element.hpp"

namespace kelmora {

/// While enabled, takes the colour out of the graphics on its node and below it.
class GreyscaleEffect final : public UiElement {
public:
    /// 0..1.
    float Amount = 1;

    void Describe(UiTraits& traits) override;

    KELMORA_COMPONENT(GreyscaleEffect, Amount)
};

} // namespace kelmora
