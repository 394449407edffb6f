#pragma once

#include "engine/scene/rect_transform.hpp"
#include "engine/ui/placement.hpp"

namespace kelmora {

/// The room that a node would like along one axis. It shrinks towards `Min` when room is short, and takes a share of
/// spare room by `Flexible`.
struct SizeWish {
    std::optional<float> Min;
    std::optional<float> Preferred;
    std::optional<float> Flexible;
};

/// A component with a size of its own, such as a text or a row.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;

    /// Heights are asked for after the widths are set.
    virtual SizeWish Measure(Axis axis) const = 0;
};

/// A component that sizes its own node or places its children. It runs at the end of a frame in which it was enabled,
/// or in which a size, a wish or the set of children changed; a child that is merely moved stays where it was put.
class LayoutController : public Component {
public:
    virtual bool PlacesChildren() const { return false; }
    virtual void Arrange(Axis axis) = 0;

protected:
    void SetDirty() const;

    void OnEnable() override { SetDirty(); }
    void OnRectChanged() override { SetDirty(); }
};

namespace Layout {

/// Lays out the node and all below it at once, whether it is active or not. Children that are switched off take no
/// room.
void RebuildNow(Node& node);
/// Does now what waits for the end of the frame.
void Flush();
/// Says that the node's wish has changed.
void MarkDirty(Node& node);

/// What its enabled sources want, a `LayoutElement` having the last word.
SizeWish Measure(const Node& node, Axis axis);
/// For a node without a wish, its present size.
float PreferredSize(const Node& node, Axis axis);
inline float PreferredWidth(const Node& node) {
    return PreferredSize(node, Axis::Horizontal);
}
inline float PreferredHeight(const Node& node) {
    return PreferredSize(node, Axis::Vertical);
}

} // namespace Layout
} // namespace kelmora
