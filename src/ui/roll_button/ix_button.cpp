/*
 * Keeps the roll button's state and its animator in step. A tap reaches `Clicked` through
 * `OnButtonClick`, which drops it while the button is inactive or input is locked; two of the
 * board's events press through `FakeClick` instead, which checks neither. `OnRollGenerated` shuts
 * the button, and the pawn's stop opens it again.
 */
#include "ui/roll_button/ix_button.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "frame/events/events.hpp"
#include "frame/motion/delay.hpp"
#include "ui/roll_button/button_roll_component.hpp"

namespace kelmora {

namespace {

namespace Parameter {
constexpr std::string_view Inactive = "Inactive";
constexpr std::string_view Pressed = "Pressed";
constexpr std::string_view Touch = "Touch";
} // namespace Parameter

constexpr float SELF_PRESS_SECONDS = 0.1f;

} // namespace

void IXButton::SetIsInactive(bool isInactive) {
    const bool becomesActive = _isInactive && !isInactive;
    const float delay = becomesActive ? _buttonRollComponent->AnimateLeave() : 0;
    // The flag changes at once, but when the button opens, the animator follows only after the
    // number's fade of 0.25 seconds. The callback reads the flag when it runs, so a roll in
    // between leaves the animator on the newer state.
    _isInactive = isInactive;
    Delay::For(this, delay).OnComplete([this] { SetAnimatorInactiveState(); });
}

void IXButton::OnRollGenerated(int roll) {
    if (!_isInactive) {
        SetIsInactive(true);
        _buttonRollComponent->ShowNumberAnimation(roll);
    }
}

Task<> IXButton::FakeClick() {
    _anim->SetBool(Parameter::Pressed, true);
    co_await Delay::For(this, SELF_PRESS_SECONDS);
    _anim->SetBool(Parameter::Pressed, false);
    // Raised directly, as `OnButtonClick` would drop it while the lock is on.
    Clicked.Raise(true);
}

void IXButton::OnPointerDown(const PointerEvent&) {
    _anim->SetTrigger(Parameter::Touch);
    if (AcceptsTaps()) {
        _anim->SetBool(Parameter::Pressed, true);
    }
}

void IXButton::OnPointerUp(const PointerEvent&) {
    // `SetAnimatorInactiveState` holds an inactive button down, so a finger lifted after the roll
    // must not raise it.
    if (AcceptsTaps()) {
        _anim->SetBool(Parameter::Pressed, false);
    }
}

void IXButton::OnCreate() {
    Events::ToggleInputLock.Add(this, &IXButton::OnInputLockToggled);
    Events::Board::HospitalTileLanded.Add(this, &IXButton::FakeClick);
    Events::Board::DistanceTileLanded.Add(this, &IXButton::FakeClick);
    Events::Board::PlayerStoppedOnTile.Add(this, &IXButton::OnMovementSequenceDone);
}

void IXButton::OnEnable() {
    _button->Clicked.Add(this, &IXButton::OnButtonClick);
    // The animator forgets its parameters while it is hidden.
    SetAnimatorInactiveState();
}

void IXButton::OnDisable() {
    _button->Clicked.Remove(this, &IXButton::OnButtonClick);
}

void IXButton::OnButtonClick() {
    if (AcceptsTaps()) {
        Clicked.Raise(false);
    }
}

void IXButton::SetAnimatorInactiveState() {
    if (_anim) {
        _anim->SetBool(Parameter::Inactive, _isInactive);
        _anim->SetBool(Parameter::Pressed, _isInactive);
    }
}

} // namespace kelmora
