/*
 * Follows the pointer from an unblocked press to its release, then lets the velocity fade.
 */
#include "frame/drag/drag_handler.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/input/raycast.hpp"
#include "engine/time/time.hpp"

namespace kelmora {

void DragHandler::Update() {
    if (Input::WasPointerPressed()) {
        if (IsBlocked()) {
            return;
        }
        _isDragging = true;
        _dragStartPos = Vec3(Input::PointerPosition(), 0);
    }
    // Only a press can start a drag, so a pointer held down on blocking UI starts none by sliding
    // off it.
    _isDragging = _isDragging && Input::IsPointerHeld();
    if (_isDragging) {
        Step();
    } else {
        // With a damping of 10 and a frame of 0.02 seconds, a velocity of 0.4 drops to 0.32.
        _dragVelocity = Lerp(_dragVelocity, Vec3(0), _damping * Time::Delta());
    }
}

void DragHandler::Step() {
    const Vec3 position(Input::PointerPosition(), 0);
    const Vec3 step = (position - _dragStartPos) / static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    OnDrag.Raise(step);
    // Moves on every frame, so the next step covers only the movement since this one.
    _dragStartPos = position;
    _dragVelocity = step * _speed;
}

bool DragHandler::IsBlocked() const {
    return !Raycast::AllUi(Input::PointerPosition(), BlockingLayer).empty();
}

} // namespace kelmora
