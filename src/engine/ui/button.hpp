#pragma once

#include "engine/ui/selectable.hpp"

namespace kelmora {

/// Its rectangle takes taps. While held it darkens a little, and its face, if it has one, sinks onto its lip.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> Clicked;
    /// As a press on it begins, if it is enabled and interactable: the hint of a click that may follow, by which what
    /// the click shows is readied.
    Signal<> Pressed;

    /// Raises `Clicked` if it is enabled and interactable.
    void Click();

    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Describe(UiTraits& traits) override;

protected:
    void OnStateChanged(SelectionState state) override;

private:
    void PlaceFace();

    Ref<RectTransform> _face;
    float _pressDepth = 4;
    float _pressedBrightness = 0.93f;
    bool _isSunk = false;
    KELMORA_COMPONENT(Button, Optional("Face", _face), Named("PressDepth", _pressDepth),
                      Named("PressedBrightness", _pressedBrightness))
};

} // namespace kelmora
