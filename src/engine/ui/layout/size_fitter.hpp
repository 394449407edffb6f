#pragma once

#include "engine/ui/layout/layout.hpp"

namespace kelmora {

/// Gives its node the size that its text, layout group or layout element prefers.
class SizeFitter final : public LayoutController {
public:
    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _fitsWidth : _fitsHeight; }
    float FittedSize(Axis axis) const;

    void Arrange(Axis axis) override;

private:
    bool _fitsWidth = false;
    bool _fitsHeight = false;
    std::optional<float> _maxWidth;
    std::optional<float> _maxHeight;
    KELMORA_COMPONENT(SizeFitter, Named("Width", _fitsWidth), Named("Height", _fitsHeight),
                      Named("MaxWidth", _maxWidth), Named("MaxHeight", _maxHeight))
};

} // namespace kelmora
