#pragma once

#include "engine/tween/tween.hpp"
#include "ui/controls/button_interactable.hpp"

namespace kelmora {

/// Makes the button on its node breathe while it is interactable, and shrink under the finger.
class ButtonAnimation final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { OnButtonClick(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { OnButtonRelease(); }
    bool AcceptsTaps() const override { return _button->AcceptsTaps(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonClick();
    void OnButtonRelease();
    void OnInteractableChanged(bool interactable);

    Ref<ButtonInteractable> _button;
    Ref<Node> _transform;
    Tween _pressDownSequence;
    Tween _releaseSequence;
    Tween _idleSequence;
    KELMORA_COMPONENT(ButtonAnimation, _button, _transform)
};

} // namespace kelmora
