/*
 * Raises the change in the gap between the first two fingers when a drag begins.
 */
#include "frame/gestures/pinch_controller.hpp"

#include "engine/input/input.hpp"

namespace kelmora {

void PinchController::OnBeginDrag(const PointerEvent&) {
    if (Input::TouchCount() < 2) {
        return;
    }
    const Finger& first = Input::Fingers()[0];
    const Finger& second = Input::Fingers()[1];
    // Position less delta is where a finger was before: a gap growing from 200 to 230 reports 30,
    // a shrinking one a negative number.
    const float before = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    OnPinchEvent.Raise(glm::distance(first.Position, second.Position) - before);
}

} // namespace kelmora
