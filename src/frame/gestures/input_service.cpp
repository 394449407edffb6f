/*
 * Turns the engine's finger events into taps, swipes and long presses, with handlers subscribed
 * only while the component is enabled. One flag carries a long press from the update that reports
 * it to the lift that raises its release; another records whether a finger is down.
 */
#include "frame/gestures/input_service.hpp"

#include "engine/input/raycast.hpp"

namespace kelmora {

void InputService::OnEnable() {
    FingerEvents& fingers = Input::OnFinger();
    fingers.Down.Add(this, &InputService::OnFingerDown);
    fingers.Tap.Add(this, &InputService::OnFingerTap);
    fingers.Up.Add(this, &InputService::OnFingerUp);
    fingers.Swipe.Add(this, &InputService::OnFingerSwipe);
    fingers.Update.Add(this, &InputService::OnFingerUpdate);
}

void InputService::OnDisable() {
    FingerEvents& fingers = Input::OnFinger();
    for (auto* signal : {&fingers.Down, &fingers.Tap, &fingers.Up, &fingers.Swipe, &fingers.Update}) {
        signal->RemoveAll(this);
    }
}

void InputService::OnFingerUpdate(const Finger& finger) {
    // The flag keeps a finger that stays down from raising the signal again at every update.
    if (!hasInvokedLongPress && IsLongPress(finger)) {
        onLongPress.Raise(finger);
        hasInvokedLongPress = true;
    }
}

void InputService::OnFingerUp(const Finger& finger) {
    isTouching = false;
    if (hasInvokedLongPress) {
        onLongPressRelease.Raise(finger);
        hasInvokedLongPress = false;
    }
}

void InputService::OnFingerTap(const Finger& finger) {
    // A count of three or more raises neither signal.
    if (finger.TapCount == 2) {
        onDoubleTap.Raise(finger);
    } else if (finger.TapCount == 1) {
        onTap.Raise(finger);
    }
}

Vec3 InputService::GetDragDelta() const {
    return Raycast::IsPointerOverUi() ? Vec3(0) : Vec3(Input::ScaledFingerDelta(), 0);
}

bool InputService::IsTouching() const {
    return isTouching && !Raycast::IsPointerOverUi();
}

bool InputService::IsLongPress(const Finger& finger) {
    // Measures from the starting point, not along the way travelled, so a finger that strays and
    // comes back still qualifies.
    return glm::distance(finger.StartPosition, finger.Position) < LONG_PRESS_DISTANCE_SENSITIVITY &&
           finger.Age >= LONG_PRESS_DURATION;
}

} // namespace kelmora
