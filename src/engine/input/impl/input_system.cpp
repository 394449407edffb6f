/*
 * Plays queued window events once a frame and turns them into finger states, pointer state and
 * signals. RunFrame clears last frame's results, ages the fingers, runs the events, and only then
 * reports each finger. A finger that is down has both an entry in Fingers and a route under its
 * id; lifting removes the route at once, while the entry stays until the next frame so that its
 * end can be reported.
 */
#include "engine/input/impl/input_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"

namespace kelmora {
namespace {

/// The longest touch that is a tap or a swipe, and the longest pause between the taps of a series.
constexpr double TAP_SECONDS = 0.3;
/// In canvas units.
constexpr float SWIPE_DISTANCE = 50;

} // namespace

InputSystem::InputSystem() {
    Engine::Current().Schedule(FramePhase::Input, this, [this] { RunFrame(); });
}

InputSystem& InputSystem::Get() {
    return Engine::System<InputSystem>();
}

void InputSystem::Land(Vec2 position, int id) {
    if (FindDown(id)) {
        Lift(id, true);
    }
    // Only a finger that lands while no other is down becomes the pointer. If it lifts first, the
    // fingers that remain do not take over.
    if (_routes.empty()) {
        PointerFinger = id;
        PointerPosition = position;
        WasPressed = true;
    } else if (!IsMultiTouchEnabled) {
        return;
    }
    Fingers.push_back({.Id = id, .StartPosition = position, .Position = position});
    _routes[id].Press(position);
}

void InputSystem::Move(Vec2 position, int id) {
    // With no pointer finger, id 0 still moves the pointer, even though nothing is pressed.
    if (PointerFinger.value_or(0) == id) {
        PointerPosition = position;
    }
    Finger* finger = FindDown(id);
    if (!finger || finger->Position == position) {
        return;
    }
    finger->Delta += position - std::exchange(finger->Position, position);
    // Began is kept for the whole frame, since ReportFinger raises Down from it after all events
    // have run.
    finger->Phase = finger->Phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved;
    _routes[id].Move(position);
}

void InputSystem::Lift(int id, bool isCancelled) {
    Finger* finger = FindDown(id);
    if (!finger) {
        return;
    }
    finger->IsDown = false;
    finger->Phase = finger->Phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Ended;
    if (!isCancelled && finger->Age <= TAP_SECONDS) {
        if (glm::distance(finger->Position, finger->StartPosition) < SWIPE_DISTANCE * Canvas::ScaleFactor()) {
            finger->TapCount = CountTap();
        } else {
            // The index holds until the report, as fingers are erased only in AgeFingers, after
            // _swipes is cleared.
            _swipes.push_back(finger - Fingers.data());
        }
    }
    if (PointerFinger == id) {
        PointerFinger.reset();
        WasReleased = true;
    }
    // The route leaves the map before its handlers run, and the extracted node keeps it alive
    // until Release returns.
    _routes.extract(id).mapped().Release(isCancelled);
}

void InputSystem::CancelAll() {
    for (const Finger& finger : Fingers) {
        Lift(finger.Id, true);
    }
}

void InputSystem::RunFrame() {
    WasPressed = false;
    WasReleased = false;
    _swipes.clear();
    AgeFingers();
    // The queue is swapped out first, so events added while these run wait for the next frame.
    for (const std::function<void()>& event : std::exchange(_queue, {})) {
        Guarded(event);
    }
    for (size_t i = 0; i < Fingers.size(); ++i) {
        ReportFinger(Fingers[i], std::ranges::count(_swipes, i) > 0);
    }
}

void InputSystem::AgeFingers() {
    std::erase_if(Fingers, [](const Finger& finger) { return !finger.IsDown; });
    for (Finger& finger : Fingers) {
        finger.Phase = TouchPhase::Stationary;
        finger.Delta = Vec2(0);
        finger.Age += Time::RealDelta();
    }
}

void InputSystem::ReportFinger(const Finger& finger, bool isSwipe) {
    const auto raiseIf = [&finger](bool applies, const Signal<const Finger&>& signal) {
        if (applies) {
            Guarded([&] { signal.Raise(finger); });
        }
    };
    raiseIf(finger.Phase == TouchPhase::Began, OnFinger.Down);
    raiseIf(finger.IsDown, OnFinger.Update);
    raiseIf(finger.TapCount > 0, OnFinger.Tap);
    raiseIf(isSwipe, OnFinger.Swipe);
    raiseIf(!finger.IsDown, OnFinger.Up);
}

// Skips lifted fingers, because an id that lifts and lands again within a frame is listed twice.
Finger* InputSystem::FindDown(int id) {
    const auto found = std::ranges::find_if(Fingers, [id](const Finger& each) { return each.IsDown && each.Id == id; });
    return found == Fingers.end() ? nullptr : &*found;
}

int InputSystem::CountTap() {
    const double pause = Time::Real() - std::exchange(_lastTapTime, Time::Real());
    _tapCount = pause <= TAP_SECONDS ? _tapCount + 1 : 1;
    return _tapCount;
}

} // namespace kelmora
