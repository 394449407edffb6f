/*
 * Sizes the node, on each axis that is switched on, to its preferred size cut at an optional
 * maximum: 300 with a maximum of 200 becomes 200.
 */
#include "engine/ui/layout/size_fitter.hpp"

namespace kelmora {

float SizeFitter::FittedSize(Axis axis) const {
    const float preferred = Layout::PreferredSize(GetNode(), axis);
    return std::min(preferred, (axis == Axis::Horizontal ? _maxWidth : _maxHeight).value_or(preferred));
}

void SizeFitter::Arrange(Axis axis) {
    if (Fits(axis)) {
        axis == Axis::Horizontal ? GetRect().SetWidth(FittedSize(axis)) : GetRect().SetHeight(FittedSize(axis));
    }
}

} // namespace kelmora
