/*
 * Holds the texts, callback and picture source of a one-button message, which the popup copies
 * into its controls when it is given the context. The text and the callback are plain public
 * fields, while the picture is reached through a task, because it may have to be loaded.
 */
#pragma once

#include "content/assets/asset_services.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

// Carries no data: the popup closes with a null result.
struct GeneralInfoPopupResult final : IPopupResult {};

/// A message with one button. The factories hold the game's messages.
class GeneralInfoPopupContext final : public PopupContext<GeneralInfoPopupResult> {
public:
    using Callback = std::function<void()>;
    using Pointer = std::shared_ptr<GeneralInfoPopupContext>;

    GeneralInfoPopupContext(std::string header, std::string subtitle, std::string buttonText, InfoImageType imageType,
                            Callback onButtonClicked, std::shared_ptr<IInfoPopupImageAssetService> assetService,
                            bool showCloseButton);

    static Pointer CreateNoNetworkPopup(Callback onButtonClicked,
                                        std::shared_ptr<IInfoPopupImageAssetService> assetService);
    static Pointer CreateNoStoragePopup(Callback onButtonClicked);
    static Pointer CreateOptimalExperiencePopup(Callback onButtonClicked);
    static Pointer CreateEndOfContentPopup(Callback onButtonClicked);
    static Pointer CreateShopPurchaseSuccessfulPopup(Callback onButtonClicked);
    static Pointer CreateShopPurchaseFailedPopup(Callback onButtonClicked);

    PopupType Type() const override { return PopupType::GeneralInfo; }
    /// Null for a message without a picture.
    Task<std::shared_ptr<Sprite>> LoadImageSprite() const;

    std::string Header;
    std::string Subtitle;
    std::string ButtonText;
    // May be empty, and a tap on the button then does nothing.
    Callback OnButtonClicked;
    // Has no effect on a popup that has already received this context.
    bool ShowCloseButton;

private:
    // Null means no picture, whatever `_imageType` says.
    std::shared_ptr<IInfoPopupImageAssetService> _assetService;
    InfoImageType _imageType;
};

} // namespace kelmora
