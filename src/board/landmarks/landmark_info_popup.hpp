#pragma once

#include "board/landmarks/landmark_info_popup_context.hpp"
#include "engine/tween/tween.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// A landmark's name, picture and story. The board's camera is locked while it shows.
class LandmarkInfoPopup final : public Popup<LandmarkInfoPopupContext> {
    void OnContextSet(std::shared_ptr<LandmarkInfoPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override { Close(nullptr); }

    /// Shows its first line above the separator, and its last below.
    void SetDescription(const std::string& text);

    Ref<Node> _content;
    Ref<Text> _landmarkName;
    Ref<Image> _landmarkImage;
    /// Is hidden without a picture.
    Ref<Node> _landmarkImageFrame;
    Ref<Text> _landmarkDescriptionUpper;
    Ref<Text> _landmarkDescriptionLower;
    Ref<Node> _landmarkDescriptionSeparator;
    Tween _popupEnterSequence;
    KELMORA_COMPONENT(LandmarkInfoPopup, _content, _landmarkName, _landmarkImage, _landmarkImageFrame,
                      _landmarkDescriptionUpper, _landmarkDescriptionLower, _landmarkDescriptionSeparator)
};

} // namespace kelmora
