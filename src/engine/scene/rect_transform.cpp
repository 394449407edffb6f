/*
 * Keeps a node's rectangle in step with its anchors, pivot and size delta. Setters of these store
 * the value and call `Refresh`, which derives the anchor point and the rectangle from the parent's
 * rectangle, then goes down into the children and notifies components. A new anchored position
 * only moves the node, since no rectangle depends on it.
 */
#include "engine/scene/rect_transform.hpp"

namespace kelmora {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position != AnchoredPosition()) {
        Node& node = GetNode();
        node._offset = Vec3(position, node._offset.z);
        node.Moved();
    }
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Corners at (10, 10) and (110, 60) with a centred pivot give the position (60, 35) and the
    // size delta (100, 50).
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void RectTransform::SetWidth(float width) {
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of 300 stores a delta of
    // 100.
    SetSizeDelta({width - ParentRect().Size.x * (_anchorMax.x - _anchorMin.x), _sizeDelta.y});
}

void RectTransform::SetHeight(float height) {
    SetSizeDelta({_sizeDelta.x, height - ParentRect().Size.y * (_anchorMax.y - _anchorMin.y)});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.Min;
    const Vec2 max = _rect.Max();
    const auto corner = [this](float x, float y) { return GetNode().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

void RectTransform::OnLoaded() {
    if (_authoredPosition) {
        SetAnchoredPosition(*_authoredPosition);
    }
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode()._parent;
    return parent && parent->_rect ? parent->_rect->_rect : Rect();
}

void RectTransform::Refresh() {
    Node& node = GetNode();
    const Rect parent = ParentRect();
    const Vec2 span = _anchorMax - _anchorMin;

    const Vec2 anchorPoint = parent.Min + parent.Size * (_anchorMin + span * _pivot);
    // The offset stays, so a shifted anchor point moves the node even where its rectangle keeps
    // its size.
    if (std::exchange(node._anchorPoint, anchorPoint) != anchorPoint) {
        node.Moved();
    }

    const Vec2 size = parent.Size * span + _sizeDelta;
    const Rect rect{-size * _pivot, size};
    // Stored before the descent, because children read it through `ParentRect`. An equal rectangle
    // ends the walk.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    node.Touch();
    for (size_t i = 0; i < node._children.size(); ++i) {
        if (RectTransform* child = node._children[i]->_rect) {
            child->Refresh();
        }
    }
    Notify(node, &Component::OnRectChanged);
    if (node._parent) {
        Notify(*node._parent, &Component::OnChildResized);
    }
}

void RectTransform::Notify(const Node& node, void (Component::*callback)()) {
    for (size_t i = 0; i < node._components.size(); ++i) {
        if (Component& component = *node._components[i]; component._isLoaded) {
            Guarded([&] { (component.*callback)(); });
        }
    }
}

} // namespace kelmora
