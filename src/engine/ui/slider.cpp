/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle.
 * Changes go through SetValueWithoutNotify, which limits, rounds and shows the value; SetValue
 * adds the signal.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/ui_space.hpp"

namespace kelmora {
namespace {

void Span(RectTransform& rect, Axis axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[IndexOf(axis)] = from;
    max[IndexOf(axis)] = to;
    rect.SetAnchors(min, max);
}

} // namespace

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares what was stored, so with whole numbers a drag from 3.2 to 3.4 raises nothing.
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN becomes the minimum. Unlike std::clamp, this is defined for a minimum above the maximum,
    // and then gives the minimum.
    value = std::isnan(value) ? _minValue : std::max(_minValue, std::min(value, _maxValue));
    _value = _usesWholeNumbers ? std::nearbyint(value) : value;
    Show();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Follow(event);
}

void Slider::OnLoaded() {
    SetValueWithoutNotify(_value);
}

void Slider::Follow(const PointerEvent& event) {
    const Ref<RectTransform>& guide = _handle ? _handle : _fill;
    if (!guide || !IsInteractable()) {
        return;
    }
    // The anchors are fractions of this parent, so the pointer is measured in it: on a track of
    // -100..100, a press at 50 gives a share of 0.75.
    const Node& track = *guide->GetNode().Parent();
    if (const auto point = UiSpace::ScreenToLocal(track, event.Position)) {
        const Rect& area = track.GetRect().LocalRect();
        const int axis = IndexOf(_axis);
        SetValue(Lerp(_minValue, _maxValue, InverseLerp(area.Min[axis], area.Max()[axis], (*point)[axis])));
    }
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (_fill) {
        Span(*_fill, _axis, 0, share);
    }
    if (_handle) {
        Span(*_handle, _axis, share, share);
    }
}

} // namespace kelmora
