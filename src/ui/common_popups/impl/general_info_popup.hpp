/*
 * Binds a message's context to its controls, with the picture loaded by a task of its own beside
 * the texts.
 */
#pragma once

#include "engine/ui/image.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// A message with one button. The button does not close it: its callback decides.
class GeneralInfoPopup final : public Popup<GeneralInfoPopupContext> {
private:
    void OnContextSet(std::shared_ptr<GeneralInfoPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    // Closes with a null result and does not run the button's callback.
    void OnCloseButtonClicked() override { Close(nullptr); }

    void OnCTAButtonClicked();
    // Takes the context as a shared pointer, which keeps it alive through the load and lets the
    // result be matched against the current one.
    Task<> LoadImage(std::shared_ptr<GeneralInfoPopupContext> context);

    Ref<Image> _image;
    Ref<FancyTextController> _header;
    Ref<FancyTextController> _subtitle;
    Ref<FancyTextController> _buttonText;
    Ref<Button> _ctaButton;
    Ref<Button> _closeButton;
    KELMORA_COMPONENT(GeneralInfoPopup, _image, _header, _subtitle, _buttonText, _ctaButton, _closeButton)
};

} // namespace kelmora
