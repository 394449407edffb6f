/*
 * Copies a message into the controls as soon as the context arrives, and adds the picture when its
 * load ends. The button is connected on show and cleared on hide, so repeated showings do not
 * stack up handlers.
 */
#include "ui/common_popups/impl/general_info_popup.hpp"

#include "engine/ui/button.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

void GeneralInfoPopup::OnContextSet(std::shared_ptr<GeneralInfoPopupContext> context) {
    _closeButton->SetActive(context->ShowCloseButton);
    _image->SetActive(true);
    // Keeps the last message's picture from showing while the new one loads.
    _image->SetEnabled(false);
    _image->SetSprite(nullptr);
    _header->SetText(context->Header);
    _subtitle->SetText(context->Subtitle);
    _buttonText->SetText(context->ButtonText);
    // Not awaited, so the texts do not wait for the picture.
    LoadImage(context);
}

void GeneralInfoPopup::OnShow() {
    _ctaButton->Clicked.Add(this, &GeneralInfoPopup::OnCTAButtonClicked);
}

Task<> GeneralInfoPopup::OnHide() {
    _ctaButton->Clicked.Clear();
    co_return;
}

void GeneralInfoPopup::OnCTAButtonClicked() {
    // A copy, since a callback that hides the popup drops the context which holds it.
    if (const auto callback = Ctx->OnButtonClicked) {
        callback();
    }
}

Task<> GeneralInfoPopup::LoadImage(std::shared_ptr<GeneralInfoPopupContext> context) {
    std::shared_ptr<Sprite> sprite;
    try {
        sprite = co_await context->LoadImageSprite();
    } catch (const std::exception& error) {
        // The sprite stays null, so a failed load ends like a message without a picture.
        Logger().Warning("Failed to load image: {}", error.what());
    }
    // Another message may have taken over during the load, and a late picture must not land on it.
    if (Ctx == context) {
        _image->SetSprite(sprite);
        _image->SetEnabled(sprite != nullptr);
        _image->SetActive(sprite != nullptr);
    }
}

} // namespace kelmora
