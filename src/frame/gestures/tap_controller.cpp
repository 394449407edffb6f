/*
 * Lets clicks through once a delay after enabling has passed, and only with at most one finger
 * down. `OnEnable` must look up the seconds before it starts the timer that uses them.
 */
#include "frame/gestures/tap_controller.hpp"

#include "engine/input/input.hpp"

namespace kelmora {

namespace {

float SecondsOf(DelayOption option) {
    switch (option) {
    case DelayOption::ShortDelay: return 0.5f;
    case DelayOption::LongDelay: return 1.5f;
    case DelayOption::ExtraLongDelay: return 3.0f;
    default: return 0;
    }
}

} // namespace

void TapController::OnEnable() {
    _delayDuration = SecondsOf(_delayOption);
    // Still true from the previous time the component was enabled, so it has to be cleared before
    // the new wait.
    _isTapListeningEnabled = false;
    EnableTapListeningAfterDelay();
}

void TapController::EnableTapListeningAfterDelay() {
    WhileEnabled(CallAfter(_delayDuration, [this] { _isTapListeningEnabled = true; }));
}

void TapController::OnPointerClick(const PointerEvent& event) {
    if (_isTapListeningEnabled && Input::TouchCount() <= 1) {
        OnTapEvent.Raise(event);
    }
}

} // namespace kelmora
