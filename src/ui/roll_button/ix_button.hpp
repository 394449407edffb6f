#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

class Animator;
class Button;
class ButtonRollComponent;

/// The roll button. It only reports presses and shows the number: its subscriber rolls, takes the ticket and moves the
/// pawn. It follows the input lock and the pawn's stops for as long as it exists, also while it is hidden.
class IXButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// True from a roll until the pawn stops; taps are ignored meanwhile.
    bool IsInactive() const { return _isInactive; }
    void SetIsInactive(bool isInactive);
    /// Turns it inactive and shows the number, unless it is inactive already.
    void OnRollGenerated(int roll);
    /// Presses itself for a free roll, whatever its state and the lock.
    Task<> FakeClick();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return !_isInactive && !_inputLocked; }

    /// False for the player's tap, true for its own press.
    Signal<bool> Clicked;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonClick();
    void OnInputLockToggled(bool inputLocked) { _inputLocked = inputLocked; }
    void OnMovementSequenceDone() { SetIsInactive(false); }
    void SetAnimatorInactiveState();

    Ref<Animator> _anim;
    Ref<Button> _button;
    Ref<ButtonRollComponent> _buttonRollComponent;
    bool _inputLocked = false;
    bool _isInactive = false;
    KELMORA_COMPONENT(IXButton, _anim, _button, _buttonRollComponent)
};

} // namespace kelmora
