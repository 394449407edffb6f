#pragma once

#include "engine/scene/node.hpp"

namespace kelmora {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 Position{0};
    /// Since this finger's previous event.
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    /// The topmost node under the pointer now, and the one that was there when the press began.
    Ref<Node> Hit;
    Ref<Node> PressHit;
    /// The node whose handlers got the press.
    Ref<Node> PressTarget;
    bool IsDragging = false;
};

/// A component takes pointer events by deriving from the interfaces below. An event goes to the node that was hit, or
/// to the nearest one above it with an enabled handler for it, and there to all such handlers.
///
/// In a canvas, the rectangle of a node with an enabled handler can be hit without any picture; in 3D it takes a
/// collider. The mouse is a finger: it enters and leaves things only while its button is down.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// Whether a tap would do anything now. Only `InspectScreen` asks; events arrive regardless.
    virtual bool AcceptsTaps() const { return true; }
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when the press that its node got is over, wherever the pointer is by then, also when a drag takes it away.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same node; follows `OnPointerUp`.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told of the node that is hit and of all below it. Entering comes before a press, and leaving after a release.
class IPointerHoverHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Whether a drag begins with the first movement, and not only after a few units.
    virtual bool DragsAtOnce() const { return false; }
};

class IWheelHandler : public virtual IPointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

} // namespace kelmora
