/*
 * Builds the game's ready-worded messages and loads the picture that may go with one. The
 * factories without a picture go through `PlainMessage`, while the no-network one calls the
 * constructor itself, since it has an image type and a service to pass. No picture is requested at
 * creation: that waits for `LoadImageSprite`, which asks the service only if there is one.
 */
#include "ui/common_popups/general_info_popup_context.hpp"

namespace kelmora {

namespace {

using Context = GeneralInfoPopupContext;

// With no image service, `LoadImageSprite` gives null and the type `None` is never looked up. The
// close button is off, which leaves the player with the one button.
Context::Pointer PlainMessage(std::string header, std::string subtitle, std::string buttonText,
                              Context::Callback onButtonClicked) {
    return std::make_shared<Context>(std::move(header), std::move(subtitle), std::move(buttonText), InfoImageType::None,
                                     std::move(onButtonClicked), nullptr, false);
}

// A coroutine rather than a plain null, so that both cases of `LoadImageSprite` give a task to
// await.
Task<std::shared_ptr<Sprite>> NoPicture() {
    co_return nullptr;
}

} // namespace

// Members are initialised in the order of their declaration, which this list follows and the
// parameters do not.
GeneralInfoPopupContext::GeneralInfoPopupContext(std::string header, std::string subtitle, std::string buttonText,
                                                 InfoImageType imageType, Callback onButtonClicked,
                                                 std::shared_ptr<IInfoPopupImageAssetService> assetService,
                                                 bool showCloseButton)
    : Header(std::move(header)),
      Subtitle(std::move(subtitle)),
      ButtonText(std::move(buttonText)),
      OnButtonClicked(std::move(onButtonClicked)),
      ShowCloseButton(showCloseButton),
      _assetService(std::move(assetService)),
      _imageType(imageType) {}

// A null service is accepted here too, and gives the same message without its picture.
Context::Pointer Context::CreateNoNetworkPopup(Callback onButtonClicked,
                                               std::shared_ptr<IInfoPopupImageAssetService> assetService) {
    return std::make_shared<Context>("No Connection", "Please check your connection and restart", "Close app",
                                     InfoImageType::NoNetwork, std::move(onButtonClicked), std::move(assetService),
                                     false);
}

Context::Pointer Context::CreateNoStoragePopup(Callback onButtonClicked) {
    return PlainMessage("Low on space?", "Please free up at least 20MB to continue playing", "Got it!",
                        std::move(onButtonClicked));
}

Context::Pointer Context::CreateOptimalExperiencePopup(Callback onButtonClicked) {
    return PlainMessage("Optimize storage", "For the best gameplay, please free up space", "Got it!",
                        std::move(onButtonClicked));
}

Context::Pointer Context::CreateEndOfContentPopup(Callback onButtonClicked) {
    return PlainMessage("All Done!", "You've finished what we have for now. Keep playing - more content coming soon!",
                        "Got it!", std::move(onButtonClicked));
}

Context::Pointer Context::CreateShopPurchaseSuccessfulPopup(Callback onButtonClicked) {
    return PlainMessage("Purchase successful", "Your transaction is complete. Enjoy your game", "Awesome",
                        std::move(onButtonClicked));
}

Context::Pointer Context::CreateShopPurchaseFailedPopup(Callback onButtonClicked) {
    Pointer context = PlainMessage("Purchase failed", "There was an issue processing your transaction.", "Try again",
                                   std::move(onButtonClicked));
    // `PlainMessage` has turned this off. It is set before the context is handed out, because the
    // popup reads it only when it receives the context.
    context->ShowCloseButton = true;
    return context;
}

Task<std::shared_ptr<Sprite>> GeneralInfoPopupContext::LoadImageSprite() const {
    return _assetService ? _assetService->LoadSpriteForInfoType(_imageType) : NoPicture();
}

} // namespace kelmora
