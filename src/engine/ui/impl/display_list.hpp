#pragma once

#include "engine/ui/impl/viewpoint.hpp"
#include "engine/ui/ui_element.hpp"

#include <deque>

namespace kelmora {

/// A mask, and the masks around it.
struct ClipChain {
    const Mask* Innermost = nullptr;
    const ClipChain* Outer = nullptr;
};

struct DisplayItem {
    Node* Owner = nullptr;
    /// Null for the bare rectangle of a pointer handler.
    Graphic* Drawn = nullptr;
    InheritedLook Look;
    const ClipChain* Clip = nullptr;
    int SortOrder = 0;
    bool TakesTaps = false;

    /// Whether the masks let that screen point through.
    bool IsUnmaskedAt(const Viewpoint& view, Vec2 screenPoint) const;
    bool IsHitAt(const Viewpoint& view, Vec2 screenPoint) const;
    /// Whether nothing beneath it shows there.
    bool Covers(const Viewpoint& view, Vec2 screenPoint) const;
    float Opacity() const;
};

/// Pixels from `Begin` up to but not including `End`.
struct PixelBox {
    Vec2i Begin{0};
    Vec2i End{0};
};

enum class Purpose { Drawing, Hitting };

/// What some canvases hold, from the bottom up. It points into the scene, so no game code may run while it is in use.
class DisplayList {
public:
    /// For drawing, what is faded out is left out; for hitting, the handlers' rectangles are added.
    DisplayList(std::span<Canvas* const> roots, Purpose purpose);
    DisplayList(DisplayList&&) = default;

    const std::vector<DisplayItem>& Items() const { return _items; }
    /// Drops all beneath the topmost items that together hide the whole viewport, such as two doors that have met, and
    /// tells whether there are such. Only items that hide a rectangle that is not turned take part.
    bool DropCovered(const Viewpoint& view);
    /// How high a band along the bottom of the viewport one item hides wholly, such as a panel under buttons.
    float CoveredAtBottom(const Viewpoint& view) const;

private:
    void Visit(Node& node, DisplayItem inherited);
    bool Read(const Node& node);

    Purpose _purpose;
    std::vector<DisplayItem> _items;
    std::deque<ClipChain> _clips;
    const Canvas* _root = nullptr;
    UiTraits _traits;
};

} // namespace kelmora
