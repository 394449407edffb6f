/*
 * Turns pointer events into a single tap. A press only arms the button; letting go on the same
 * node counts as the tap and locks it.
 */
#include "quiz/popup/impl/answers/answer_button_controller.hpp"

namespace kelmora {
namespace {

constexpr std::string_view CLICK = "Click";
constexpr std::string_view RELEASE = "Release";
constexpr std::string_view CORRECT = "Correct";
constexpr std::string_view WRONG = "Wrong";

} // namespace

void AnswerButtonController::Reset() {
    _interactable = true;
    _pressed = false;
    // Cleared as well, so the right answer has to be marked after this call.
    IsCorrect = false;
    _animator->SetTrigger(RELEASE);
}

void AnswerButtonController::PlayClickAnimation() {
    _interactable = false;
    _pressed = false;
    _animator->SetTrigger(IsCorrect ? CORRECT : WRONG);
}

void AnswerButtonController::OnPointerDown(const PointerEvent& /*event*/) {
    if (_interactable) {
        _pressed = true;
        _animator->SetTrigger(CLICK);
    }
}

void AnswerButtonController::OnPointerUp(const PointerEvent& event) {
    if (_interactable && _pressed && event.PressTarget.Get() == &GetNode()) {
        // A listener may lock the button here; the animation plays all the same, as it ignores the
        // lock.
        Clicked.Raise();
        PlayClickAnimation();
    }
}

// Sliding off cancels the press, so coming back to let go does not count.
void AnswerButtonController::OnPointerExit(const PointerEvent& /*event*/) {
    if (_interactable && _pressed) {
        _pressed = false;
        _animator->SetTrigger(RELEASE);
    }
}

} // namespace kelmora
