#pragma once

#include "engine/input/pointer_handlers.hpp"

namespace kelmora {

/// Turns the life of one touch into the events of the nodes that it meets.
class PointerRoute {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    /// A cancelled touch leaves what it is over first, so that nothing takes the release for a click.
    void Release(bool isCancelled);

    static void TurnWheel(Vec2 position, float notches);

private:
    void Hover(const Ref<Node>& hit);
    bool ShouldBeginDrag() const;
    void BeginDrag();

    PointerEvent _event;
    Ref<Node> _clickTarget;
    Ref<Node> _dragTarget;
    /// The node under the pointer and all above it.
    std::vector<Ref<Node>> _hovered;
};

} // namespace kelmora
