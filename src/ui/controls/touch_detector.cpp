/*
 * Polls for a press at each update and signals true inside the target rectangle, false outside it.
 */
#include "ui/controls/touch_detector.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/ui_space.hpp"

namespace kelmora {

void TouchDetector::Update() {
    if (Input::WasPointerPressed()) {
        TouchDetected.Raise(UiSpace::Contains(*_targetRect, Input::PointerPosition()));
    }
}

} // namespace kelmora
