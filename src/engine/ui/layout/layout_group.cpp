/*
 * Supplies what the row, flow and grid layouts share: choosing the members, measuring the room
 * inside the padding and placing a child along one axis. Positions are handed in as distances from
 * the top left of the padded area, and `Place` turns them into anchored ones.
 */
#include "engine/ui/layout/layout_group.hpp"

#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/layout/size_fitter.hpp"

namespace kelmora {
namespace {

constexpr Vec2 TOP_LEFT{0, 1};

bool TakesRoom(const Node& child) {
    if (!child.ActiveSelf() || !child.RectOrNull() || child.IsDestroying()) {
        return false;
    }
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return !(element && element->Enabled() && element->IgnoresLayout());
}

bool SizesItself(const RectTransform& child, Axis axis) {
    const Ref<SizeFitter> fitter = child.GetNode().Get<SizeFitter>();
    return fitter && fitter->Enabled() && fitter->Fits(axis);
}

} // namespace

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    _alignment = alignment;
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : GetNode().OwnedChildren()) {
        if (TakesRoom(*child)) {
            members.push_back(child->RectOrNull());
        }
    }
    return members;
}

float LayoutGroup::OwnSize(const RectTransform& child, Axis axis) {
    // A parent is arranged before its children, so the child's fitter may not have run yet; asking
    // it for its result avoids using an outdated size.
    return SizesItself(child, axis) ? child.GetNode().Get<SizeFitter>()->FittedSize(axis) : child.Size()[IndexOf(axis)];
}

float LayoutGroup::Room(Axis axis) const {
    return (GetRect().Size() - _padding.Sum())[IndexOf(axis)];
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) const {
    // Read before the anchors change, so that the size on the other axis is carried over.
    Vec2 sizes = child.Size();
    sizes[IndexOf(axis)] = size;
    child.SetAnchors(TOP_LEFT, TOP_LEFT);
    child.SetSizeDelta(sizes);

    Vec2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        position.x = _padding.Left + start + size * child.Pivot().x;
    } else {
        // Y points up while `start` runs down, hence the minus, and the pivot is counted from the
        // bottom. With top padding 10, start 20, size 40 and pivot 0.5 this gives -(10 + 20 + 20)
        // = -50.
        position.y = -(_padding.Top + start + size * (1 - child.Pivot().y));
    }
    child.SetAnchoredPosition(position);
}

SizeWish LayoutGroup::WishFor(Axis axis, float size) const {
    // `Room` takes the padding off again, so a node given this size has exactly `size` inside.
    const float padded = size + _padding.Sum()[IndexOf(axis)];
    return {padded, padded};
}

} // namespace kelmora
