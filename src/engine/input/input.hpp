#pragma once

#include "engine/core/enum_name.hpp"
#include "engine/core/signal.hpp"
#include "engine/math/math.hpp"

#include <span>
#include <string>

namespace kelmora {

/// The keys that mean something here. What is written arrives as typed text; `Paste` stands for the device's shortcut.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Paste,
    F12,
    F,
    U,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9
};
BOOST_DESCRIBE_ENUM(Key, Escape, Enter, Backspace, Delete, Left, Right, Home, End, Paste, F12, F, U, Digit1, Digit2,
                    Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9)

/// None for a key that is no digit.
inline std::optional<int> DigitOf(Key key) {
    return key >= Key::Digit1 && key <= Key::Digit9
               ? std::optional(static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1)
               : std::nullopt;
}

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One touch, from the frame in which it lands to the frame in which it lifts. The mouse is finger 0.
struct Finger {
    int Id = 0;
    /// `Began` throughout its first frame, even when it also lifts in it.
    TouchPhase Phase = TouchPhase::Began;
    bool IsDown = true;
    Vec2 StartPosition{0};
    Vec2 Position{0};
    /// Since the previous frame.
    Vec2 Delta{0};
    /// Real seconds since it landed.
    float Age = 0;
    /// Once it has lifted as a tap: 1, or 2 for the second of two quick taps, and so on. Else 0.
    int TapCount = 0;
};

/// For each finger and frame, in this order as far as they apply.
struct FingerEvents {
    Signal<const Finger&> Down;
    Signal<const Finger&> Update;
    /// A short touch that stayed in place.
    Signal<const Finger&> Tap;
    /// A short touch that went far.
    Signal<const Finger&> Swipe;
    Signal<const Finger&> Up;
};

/// Touches, the mouse and keys. Positions are screen pixels from the bottom left.
namespace Input {

// Whoever owns the window feeds these. They take effect in order, in the input phase of the next frame.

void FeedPointerDown(Vec2 position, int finger = 0);
void FeedPointerMove(Vec2 position, int finger = 0);
void FeedPointerUp(Vec2 position, int finger = 0);
/// Lifts every finger without a click or a tap, as when the focus is lost.
void FeedPointerCancel();
/// In notches, positive away from the user; it goes to what lies under the pointer.
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(std::string utf8);

// The pointer is the mouse or the first finger. A press and a release in one frame both count.

Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

/// Those that are down, and those that lifted in this frame.
std::span<const Finger> Fingers();
inline int TouchCount() {
    return static_cast<int>(Fingers().size());
}
/// The fingers' average movement since the previous frame, in canvas units.
Vec2 ScaledFingerDelta();
FingerEvents& OnFinger();

/// While off, a finger that lands beside another is ignored. On at first.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();

Signal<Key>& KeyPressed();
Signal<const std::string&>& TextTyped();

} // namespace Input
} // namespace kelmora
