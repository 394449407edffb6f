#pragma once

#include "engine/ui/button.hpp"

namespace kelmora {

/// A button that reports every change of its state, pressed and released included, with its interactable flag.
class ButtonInteractable final : public Button {
public:
    Signal<bool> InteractableChanged;
    SelectionState PrevState = SelectionState::Normal;

private:
    void OnStateChanged(SelectionState state) override;

    KELMORA_COMPONENT(ButtonInteractable)
};

} // namespace kelmora
