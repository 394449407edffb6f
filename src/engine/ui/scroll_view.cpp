/*
 * Scrolls content by moving it along one axis between two limits. A drag sets the position from
 * the pointer, and while it lasts LateUpdate only measures the speed. Once it ends, LateUpdate
 * coasts on with that speed, slows it and springs back what lies beyond an end. The wheel and
 * SetNormalizedPosition place the content at once and stop it. The limits are worked out anew for
 * each use, so they follow changes of size.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/ui_space.hpp"

namespace kelmora {
namespace {

/// Rates a second, of exponential changes.
constexpr float COASTING_DECAY = 2.5f;
constexpr float OVERSHOOT_DECAY = 25;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_TRACKING = 20;

constexpr float RESTING_SPEED = 4;
constexpr float RESTING_DISTANCE = 0.1f;
/// The farthest, in units, that a drag can pull the content beyond an end.
constexpr float STRETCH_LIMIT = 120;
constexpr float WHEEL_STEP = 60;

// Half the pull at first, then ever less, and never quite the limit: a pull of 240 units gives 240
// * 120 / 480 = 60.
float Stretch(float overshoot) {
    return overshoot * STRETCH_LIMIT / (std::abs(overshoot) + 2 * STRETCH_LIMIT);
}

} // namespace

float ScrollView::NormalizedPosition() const {
    Layout::Flush();
    const Travel travel = Limits();
    // Content that fits has no travel to divide by, and reports 0.
    return travel.Max > travel.Min ? (travel.Max - Offset()) / (travel.Max - travel.Min) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    Layout::Flush();
    const Travel travel = Limits();
    SetOffset(Lerp(travel.Max, travel.Min, std::isnan(position) ? 0 : position));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Takes the pointer's place before this event's movement, so that the movement counts once
    // OnDrag runs.
    if (const auto point = UiSpace::ScreenToLocal(Viewport().GetNode(), event.Position - event.Delta)) {
        _isDragging = true;
        _grip = Offset() - (*point)[IndexOf(_axis)];
        _previousOffset = Offset();
        StopMovement();
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = UiSpace::ScreenToLocal(Viewport().GetNode(), event.Position);
    if (_isDragging && point) {
        const Travel travel = Limits();
        // Worked out from the grip and not from the last position, so the stretch does not pile up
        // from event to event.
        const float wanted = _grip + (*point)[IndexOf(_axis)];
        const float allowed = std::clamp(wanted, travel.Min, travel.Max);
        SetOffset(allowed + (_isElastic ? Stretch(wanted - allowed) : 0));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    const Travel travel = Limits();
    const float step = notches * (_axis == Axis::Vertical ? -WHEEL_STEP : WHEEL_STEP);
    SetOffset(std::clamp(Offset() + step, travel.Min, travel.Max));
    StopMovement();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) {
        return;
    }
    if (_isDragging) {
        const float speed = (Offset() - std::exchange(_previousOffset, Offset())) / seconds;
        // At 0.02 seconds a frame the velocity goes 0.4 of the way to the new speed, which evens
        // out jerky movement.
        _velocity = Lerp(_velocity, speed, VELOCITY_TRACKING * seconds);
    } else {
        Layout::Flush();
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const Travel travel = Limits();
    const float offset = Offset() + _velocity * seconds;
    const float allowed = std::clamp(offset, travel.Min, travel.Max);
    // Without elasticity the overshoot is dropped, and the content halts at its end.
    const float overshoot = _isElastic ? (offset - allowed) * std::exp(-SPRING_RATE * seconds) : 0;
    SetOffset(std::abs(overshoot) < RESTING_DISTANCE ? allowed : allowed + overshoot);

    // Beyond an end the speed dies ten times as fast, so that the spring wins over it.
    _velocity *= std::exp(-(offset == allowed ? COASTING_DECAY : OVERSHOOT_DECAY) * seconds);
    if (std::abs(_velocity) < RESTING_SPEED) {
        StopMovement();
    }
}

// A view of 0..100 over content of 0..300 gives nearEnd 0 and farEnd -200, so the position runs
// from -200 to 0. Content of 0..40 gives 0 and 60: it fits, and its pivot picks one resting place
// between them, 60 for a pivot of 1.
ScrollView::Travel ScrollView::Limits() const {
    const int axis = IndexOf(_axis);
    const Rect& view = Viewport().LocalRect();
    const float scale = _content->GetNode().LocalScale()[axis];
    const float nearEnd = view.Min[axis] - _content->LocalRect().Min[axis] * scale;
    const float farEnd = view.Max()[axis] - _content->LocalRect().Max()[axis] * scale;
    if (farEnd < nearEnd) {
        return {farEnd, nearEnd};
    }
    const float rest = Lerp(nearEnd, farEnd, _content->Pivot()[axis]);
    return {rest, rest};
}

float ScrollView::Offset() const {
    return _content->GetNode().LocalPosition()[IndexOf(_axis)];
}

// The offset is a local position but the anchored one is set, so only the difference is added.
void ScrollView::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[IndexOf(_axis)] += offset - Offset();
    _content->SetAnchoredPosition(position);
}

} // namespace kelmora
