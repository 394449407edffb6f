/*
 * Lets the base class handle the state first, then signals if it differs from `PrevState`, which
 * listeners still see with its old value.
 */
#include "ui/controls/button_interactable.hpp"

namespace kelmora {

void ButtonInteractable::OnStateChanged(SelectionState state) {
    Button::OnStateChanged(state);
    if (state != PrevState) {
        InteractableChanged.Raise(Interactable());
        PrevState = state;
    }
}

} // namespace kelmora
