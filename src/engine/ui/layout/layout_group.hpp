#pragma once

#include "engine/ui/layout/layout.hpp"

namespace kelmora {

/// Places its node's active children, anchoring each to the top left corner. Scale and rotation are not looked at.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);
    void SetAlignment(Alignment alignment);

    bool PlacesChildren() const override { return true; }

protected:
    std::vector<RectTransform*> Members() const;
    /// The size that a child has, or is about to be given by its own `SizeFitter`.
    static float OwnSize(const RectTransform& child, Axis axis);
    /// Inside the padding.
    float Room(Axis axis) const;
    /// The part of `spare` that the alignment puts before the children.
    float Lead(Axis axis, float spare) const { return spare * LeadingShare(_alignment)[IndexOf(axis)]; }
    /// `start` runs rightwards or downwards from the padding.
    void Place(RectTransform& child, Axis axis, float start, float size) const;
    /// A wish for exactly that much inside the padding.
    SizeWish WishFor(Axis axis, float size) const;

    void OnChildrenChanged() override { SetDirty(); }
    void OnChildResized() override { SetDirty(); }

private:
    Insets _padding;
    Alignment _alignment = Alignment::Center;
    KELMORA_COMPONENT(LayoutGroup, Named("Padding", _padding), Named("Align", _alignment))
};

} // namespace kelmora
