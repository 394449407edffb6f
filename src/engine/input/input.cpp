/*
 * Turns fed input into closures queued on the input system, and reads that system's state back for
 * game code. Feeding changes no state by itself: a position, press or key shows only once its
 * closure has run. The closures call the system again or raise its signals, so listeners run then
 * and not inside the feeding call.
 */
#include "engine/input/input.hpp"

#include "engine/input/impl/input_system.hpp"
#include "engine/ui/canvas.hpp"

namespace kelmora::Input {
namespace {

InputSystem& System() {
    return InputSystem::Get();
}

} // namespace

void FeedPointerDown(Vec2 position, int finger) {
    System().Queue([=] { System().Land(position, finger); });
}

void FeedPointerMove(Vec2 position, int finger) {
    System().Queue([=] { System().Move(position, finger); });
}

void FeedPointerUp(Vec2 position, int finger) {
    // Lift takes no position, so the move has to be queued before it to bring the finger to where
    // it was released.
    FeedPointerMove(position, finger);
    System().Queue([=] { System().Lift(finger, false); });
}

void FeedPointerCancel() {
    System().Queue([] { System().CancelAll(); });
}

void FeedWheel(float notches) {
    // The position is read when the closure runs, so moves that were queued earlier already count.
    System().Queue([=] { PointerRoute::TurnWheel(PointerPosition(), notches); });
}

void FeedKey(Key key) {
    System().Queue([=] { KeyPressed().Raise(key); });
}

void FeedText(std::string utf8) {
    System().Queue([text = std::move(utf8)] { TextTyped().Raise(text); });
}

Vec2 PointerPosition() {
    return System().PointerPosition;
}

bool IsPointerHeld() {
    return System().PointerFinger.has_value();
}

bool WasPointerPressed() {
    return System().WasPressed;
}

bool WasPointerReleased() {
    return System().WasReleased;
}

std::span<const Finger> Fingers() {
    return System().Fingers;
}

Vec2 ScaledFingerDelta() {
    Vec2 sum(0);
    for (const Finger& finger : Fingers()) {
        sum += finger.Delta;
    }
    // Two fingers that moved by 10 and 20 pixels at a scale factor of 2 give 30 / (2 * 2) = 7.5
    // units. With no finger the divisor still counts one, which avoids 0 / 0.
    return sum / (std::max(TouchCount(), 1) * Canvas::ScaleFactor());
}

FingerEvents& OnFinger() {
    return System().OnFinger;
}

void SetMultiTouchEnabled(bool enabled) {
    System().IsMultiTouchEnabled = enabled;
}

bool IsMultiTouchEnabled() {
    return System().IsMultiTouchEnabled;
}

Signal<Key>& KeyPressed() {
    return System().KeyPressed;
}

Signal<const std::string&>& TextTyped() {
    return System().TextTyped;
}

} // namespace kelmora::Input
