/*
 * Counts touches that begin while exactly one finger is down, and raises the event on the second
 * if it is near the first. Movement clears the count, and so does the delay started after each
 * touch.
 */
#include "frame/gestures/double_tap_controller.hpp"

#include "engine/input/input.hpp"

namespace kelmora {

namespace {

constexpr float DOUBLE_TAP_PIXELS = 50;

} // namespace

void DoubleTapController::Update() {
    if (Input::TouchCount() != 1) {
        return;
    }
    const Finger& touch = Input::Fingers().front();
    if (touch.Phase == TouchPhase::Moved) {
        StopRoutines();
        _tapCount = 0;
    } else if (touch.Phase == TouchPhase::Began) {
        ++_tapCount;
        IsSingleOrDoubleTap(touch.Position);
    }
}

void DoubleTapController::IsSingleOrDoubleTap(Vec2 position) {
    // A zero position stands for no earlier touch and counts as near.
    const bool isNear =
        _lastTouchPosition == Vec2(0) || glm::distance(_lastTouchPosition, position) < DOUBLE_TAP_PIXELS;
    if (_tapCount == 2 && isNear) {
        _tapCount = 0;
        OnDoubleTapEvent.Raise();
    }
    _lastTouchPosition = position;
    WhileEnabled(CallAfter(CLICK_DELAY, [this] { _tapCount = 0; }));
}

} // namespace kelmora
