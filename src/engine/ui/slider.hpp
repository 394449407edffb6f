#pragma once

#include "engine/ui/placement.hpp"
#include "engine/ui/selectable.hpp"

namespace kelmora {

/// A value between two ends, shown by a fill and a handle, whose anchors it sets within their parents. One that is not
/// interactable is a progress bar.
class Slider final : public Selectable, public IDragHandler {
public:
    Signal<float> ValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range. Raises `ValueChanged` if that changes the value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    /// Either may be empty.
    const Ref<RectTransform>& FillRect() const { return _fill; }
    const Ref<RectTransform>& HandleRect() const { return _handle; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    bool DragsAtOnce() const override { return true; }

private:
    void OnLoaded() override;
    void Follow(const PointerEvent& event);
    void Show();

    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Axis _axis = Axis::Horizontal;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _usesWholeNumbers = false;
    KELMORA_COMPONENT(Slider, Optional("Fill", _fill), Optional("Handle", _handle), Named("Axis", _axis),
                      Named("Min", _minValue), Named("Max", _maxValue), Named("Value", _value),
                      Named("WholeNumbers", _usesWholeNumbers))
};

} // namespace kelmora
