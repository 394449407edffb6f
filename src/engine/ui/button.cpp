/*
 * Adds click and press signals to a selectable, and moves its face with the held state. Pointer
 * and state changes all end in `PlaceFace`.
 */
#include "engine/ui/button.hpp"

namespace kelmora {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Clicked.Raise();
    }
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsActiveAndEnabled() && IsInteractable()) {
        Pressed.Raise();
    }
}

void Button::OnPointerEnter(const PointerEvent& event) {
    Selectable::OnPointerEnter(event);
    PlaceFace();
}

void Button::OnPointerExit(const PointerEvent& event) {
    Selectable::OnPointerExit(event);
    PlaceFace();
}

void Button::Describe(UiTraits& traits) {
    Selectable::Describe(traits);
    if (IsHeldDown()) {
        traits.Look.Brightness *= _pressedBrightness;
    }
}

void Button::OnStateChanged(SelectionState) {
    PlaceFace();
}

void Button::PlaceFace() {
    // Moves only when the state flips, so repeated events do not add up. With a depth of 4, a face
    // at 10 goes to 6 and back to 10.
    if (_face && Assign(_isSunk, IsHeldDown())) {
        _face->SetAnchoredPosition(_face->AnchoredPosition() + Vec2(0, _isSunk ? -_pressDepth : _pressDepth));
    }
}

} // namespace kelmora
