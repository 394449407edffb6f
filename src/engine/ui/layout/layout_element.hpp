/*
 * Holds optional sizes for each axis, which `Layout::Measure` lays over those of the node's other
 * sources, and a flag that `LayoutGroup` reads when it gathers its members. A field left empty
 * overrules nothing.
 */
#pragma once

#include "engine/ui/layout/layout.hpp"

namespace kelmora {

/// States the room that its node wants from a layout, or keeps the node out of its parent's.
class LayoutElement final : public Component {
public:
    const SizeWish& Wish(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void SetWish(Axis axis, const SizeWish& wish);

    /// 0 when none is stated.
    float PreferredWidth() const { return _width.Preferred.value_or(0); }
    float PreferredHeight() const { return _height.Preferred.value_or(0); }
    // Passes the present minimum and flexible share along, since `SetWish` replaces the whole wish
    // of the axis.
    void SetPreferredWidth(float width) { SetWish(Axis::Horizontal, {_width.Min, width, _width.Flexible}); }
    void SetPreferredHeight(float height) { SetWish(Axis::Vertical, {_height.Min, height, _height.Flexible}); }

    // Counts only while the component is enabled.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignoresLayout);

private:
    // Both wish and flag drop out when the component is disabled, so switching it either way
    // changes the layout.
    void OnEnable() override { Layout::MarkDirty(GetNode()); }
    void OnDisable() override { Layout::MarkDirty(GetNode()); }

    SizeWish _width;
    SizeWish _height;
    bool _ignoresLayout = false;
    KELMORA_COMPONENT(LayoutElement, Named("MinWidth", _width.Min), Named("PreferredWidth", _width.Preferred),
                      Named("FlexibleWidth", _width.Flexible), Named("MinHeight", _height.Min),
                      Named("PreferredHeight", _height.Preferred), Named("FlexibleHeight", _height.Flexible),
                      Named("Ignore", _ignoresLayout))
};

} // namespace kelmora
