/*
 * Passes a drag's movement to the given signal unless several fingers are down.
 */
#include "frame/gestures/drag_controller.hpp"

#include "engine/input/input.hpp"

namespace kelmora {

void DragController::Report(const Signal<Vec2>& signal, const PointerEvent& event) {
    if (Input::TouchCount() <= 1) {
        signal.Raise(event.Delta);
    }
}

} // namespace kelmora
