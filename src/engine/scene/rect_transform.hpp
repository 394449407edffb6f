#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Gives a node a rectangle that is anchored in its parent's. Y is up, and the node's origin is the pivot.
///
/// Anchors are fractions of the parent's rectangle; the size is the span between them plus `SizeDelta`. Everything is
/// up to date at all times, on inactive nodes too, and the node's position and the anchored position are two views of
/// one value.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return GetNode()._offset; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// The corners' distances from the anchors. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    Vec2 Size() const { return _rect.Size; }
    /// Picks the `SizeDelta` that gives this size under the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size * (_anchorMax - _anchorMin)); }
    void SetWidth(float width);
    void SetHeight(float height);

    /// In the node's own space.
    const Rect& LocalRect() const { return _rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class Node;

    void OnLoaded() override;
    Rect ParentRect() const;
    void Refresh();
    static void Notify(const Node& node, void (Component::*callback)());

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100.0f};
    std::optional<Vec2> _authoredPosition;
    Rect _rect;
    KELMORA_COMPONENT(RectTransform, Named("AnchorMin", _anchorMin), Named("AnchorMax", _anchorMax),
                      Named("Pivot", _pivot), Named("SizeDelta", _sizeDelta),
                      Named("AnchoredPosition", _authoredPosition))
};

} // namespace kelmora
