#pragma once

#include "engine/animation/animator.hpp"
#include "engine/input/pointer_handlers.hpp"

namespace kelmora {

/// The pressable part of an answer. It takes one tap, and tells its animator "Click", "Release", "Correct" or "Wrong".
class AnswerButtonController final : public Component,
                                     public IPointerDownHandler,
                                     public IPointerUpHandler,
                                     public IPointerHoverHandler {
public:
    /// Ready for another tap.
    void Reset();
    /// Shows whether it is the right answer, and locks it.
    void PlayClickAnimation();

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return _interactable; }

    bool IsCorrect = false;
    Signal<> Clicked;

private:
    Ref<Animator> _animator;
    bool _interactable = true;
    bool _pressed = false;
    KELMORA_COMPONENT(AnswerButtonController, _animator)
};

} // namespace kelmora
