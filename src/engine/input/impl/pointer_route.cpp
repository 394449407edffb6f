/*
 * Follows one pointer from press to release and sends its events to the scene nodes under it.
 * Press fixes the targets for the press, the click and the drag; Move and Release then work on
 * those, while Hover tracks the nodes under the current position. One event object is shared by
 * all steps and carries their state to the handlers.
 */
#include "engine/input/impl/pointer_route.hpp"

#include "engine/input/impl/handler_search.hpp"
#include "engine/input/raycast.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"

namespace kelmora {
namespace {

/// In canvas units.
constexpr float DRAG_THRESHOLD = 8;

template <class Handler, class Argument>
void Send(const Ref<Node>& node, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    for (const Ref<Component>& handler : HandlersOn<Handler>(node)) {
        // Tested again because a handler earlier in the list may have disabled this one.
        if (handler && handler->IsActiveAndEnabled()) {
            Guarded([&] { (*handler.As<Handler>().*method)(argument); });
        }
    }
}

} // namespace

void PointerRoute::Press(Vec2 position) {
    _event.Position = position;
    _event.PressPosition = position;
    _event.PressHit = Raycast::Top(position);
    _event.PressTarget = PressTargetOf(_event.PressHit);
    // Each target is searched for separately, so a press on a button inside a draggable list can
    // give the button the click and the list the drag.
    _clickTarget = NearestWith<IPointerClickHandler>(_event.PressHit);
    _dragTarget = NearestWith<IDragHandler>(_event.PressHit);

    Hover(_event.PressHit);
    Guarded([this] { Selectable::ClearSelectionOutside(_event.PressHit); });
    Send(_event.PressTarget, &IPointerDownHandler::OnPointerDown, _event);
}

void PointerRoute::Move(Vec2 position) {
    if (position == _event.Position) {
        return;
    }
    _event.Delta = position - std::exchange(_event.Position, position);
    Hover(Raycast::Top(position));
    if (!_event.IsDragging && ShouldBeginDrag()) {
        BeginDrag();
    }
    if (_event.IsDragging) {
        Send(_dragTarget, &IDragHandler::OnDrag, _event);
    }
}

void PointerRoute::Release(bool isCancelled) {
    _event.Delta = Vec2(0);
    Hover(isCancelled ? nullptr : Raycast::Top(_event.Position));
    // Settled before OnPointerUp is sent, so nothing that handler changes can affect it. A
    // cancelled release has a null hit and is never a click.
    const bool isClick = _clickTarget && NearestWith<IPointerClickHandler>(_event.Hit) == _clickTarget;

    Send(_event.PressTarget, &IPointerUpHandler::OnPointerUp, _event);
    if (isClick) {
        Send(_clickTarget, &IPointerClickHandler::OnPointerClick, _event);
    }
    if (_event.IsDragging) {
        Send(_dragTarget, &IDragHandler::OnEndDrag, _event);
    }
    Hover(nullptr);
}

void PointerRoute::TurnWheel(Vec2 position, float notches) {
    Send(NearestWith<IWheelHandler>(Raycast::Top(position)), &IWheelHandler::OnWheel, notches);
}

void PointerRoute::Hover(const Ref<Node>& hit) {
    _event.Hit = hit;
    std::vector<Ref<Node>> hovered;
    for (Ref<Node> node = hit; node; node = node->Parent()) {
        hovered.push_back(node);
    }
    // Nodes in both chains hear nothing: going from child B to child C of the same parent sends an
    // exit to B and an enter to C, but none to the parent.
    const std::vector<Ref<Node>> before = std::exchange(_hovered, hovered);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(hovered, node) == 0) {
            Send(node, &IPointerHoverHandler::OnPointerExit, _event);
        }
    }
    for (const Ref<Node>& node : hovered) {
        if (std::ranges::count(before, node) == 0) {
            Send(node, &IPointerHoverHandler::OnPointerEnter, _event);
        }
    }
}

bool PointerRoute::ShouldBeginDrag() const {
    // At a scale factor of 1.5 the pointer must be 12 units from where it was pressed. Without a
    // drag target the handler list is empty and no drag begins.
    const bool isFar = glm::distance(_event.Position, _event.PressPosition) >= DRAG_THRESHOLD * Canvas::ScaleFactor();
    return std::ranges::any_of(HandlersOn<IDragHandler>(_dragTarget), [isFar](const Ref<Component>& handler) {
        return isFar || handler.As<IDragHandler>()->DragsAtOnce();
    });
}

void PointerRoute::BeginDrag() {
    _event.IsDragging = true;
    Send(_dragTarget, &IDragHandler::OnBeginDrag, _event);
    // When another node takes the drag, the pressed node gets its release now and the click is
    // dropped. Clearing PressTarget keeps Release from sending a second one. If both are the same
    // node, a click can still follow the drag.
    if (_event.PressTarget != _dragTarget) {
        Send(_event.PressTarget, &IPointerUpHandler::OnPointerUp, _event);
        _event.PressTarget = nullptr;
        _clickTarget = nullptr;
    }
}

} // namespace kelmora
