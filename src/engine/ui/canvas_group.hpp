#pragma once

#include "engine/ui/ui_element.hpp"

namespace kelmora {

/// Fades its node and all below it, and switches their controls. At opacity 0 they still take taps.
class CanvasGroup final : public UiElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// While off, the buttons, sliders and text fields below do nothing, but still stop taps.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    /// While off, taps pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

    void Describe(UiTraits& traits) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshControls() const;

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
    KELMORA_COMPONENT(CanvasGroup, Named("Alpha", _alpha), Named("Interactable", _isInteractable),
                      Named("BlocksRaycasts", _blocksRaycasts))
};

} // namespace kelmora
