/*
 * Stores a changed wish or exclusion and marks the layout dirty, so that the groups above measure
 * again.
 */
#include "engine/ui/layout/layout_element.hpp"

namespace kelmora {

void LayoutElement::SetWish(Axis axis, const SizeWish& wish) {
    (axis == Axis::Horizontal ? _width : _height) = wish;
    Layout::MarkDirty(GetNode());
}

void LayoutElement::SetIgnoresLayout(bool ignoresLayout) {
    _ignoresLayout = ignoresLayout;
    Layout::MarkDirty(GetNode());
}

} // namespace kelmora
