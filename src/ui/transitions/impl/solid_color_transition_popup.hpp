/*
 * Fades one image in on show and out on hide, with color, duration and ease taken from the popup's
 * context.
 */
#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "ui/popups/popup.hpp"
#include "ui/transitions/transition_popup_contexts.hpp"

namespace kelmora {

class SolidColorTransitionPopup final : public Popup<SolidColorTransitionPopupContext> {
private:
    void OnContextSet(std::shared_ptr<SolidColorTransitionPopupContext> context) override;
    void OnShow() override { Enter(Ctx); }
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

    Task<> Enter(std::shared_ptr<SolidColorTransitionPopupContext> context);
    void Exit() { Close(nullptr); }
    Tween Fade(Color from, Color to) const;

    Ref<Image> _fadeImage;
    // Set in OnContextSet, which must therefore run before either fade reads it.
    Color _transparent;
    KELMORA_COMPONENT(SolidColorTransitionPopup, _fadeImage)
};

} // namespace kelmora
