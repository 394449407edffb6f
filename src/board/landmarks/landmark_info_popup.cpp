/*
 * Fills the popup from its context, then locks the board's camera and scales the content in as it
 * shows. Hiding releases the lock again, so the two events must stay paired.
 */
#include "board/landmarks/landmark_info_popup.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "frame/events/events.hpp"

namespace kelmora {

namespace {

constexpr float ENTER_SCALE = 0.5f;
constexpr float ENTER_SECONDS = 0.25f;

} // namespace

void LandmarkInfoPopup::OnContextSet(std::shared_ptr<LandmarkInfoPopupContext> context) {
    const Upgrade& landmark = Require(context->Upgrade);
    _landmarkName->SetText(landmark.Title);
    _landmarkImage->SetSprite(context->UpgradeImage);
    _landmarkImageFrame->SetActive(context->UpgradeImage != nullptr);
    SetDescription(landmark.Description);
}

void LandmarkInfoPopup::OnShow() {
    Events::ToggleCameraLock.Raise(true);
    _popupEnterSequence.Kill();
    _popupEnterSequence = Tween::Scale(_content, 1.0f, ENTER_SECONDS).From(ENTER_SCALE).Eased(Ease::OutBack);
}

Task<> LandmarkInfoPopup::OnHide() {
    Events::ToggleCameraLock.Raise(false);
    co_return;
}

// "A\nB\nC" gives "A" above and "C" below, and drops "B". Text without a line break goes whole
// into the upper part, and the separator and lower part are hidden.
void LandmarkInfoPopup::SetDescription(const std::string& text) {
    const size_t lastBreak = text.rfind('\n');
    const bool hasLowerPart = lastBreak != std::string::npos;
    _landmarkDescriptionUpper->SetText(text.substr(0, text.find('\n')));
    _landmarkDescriptionLower->SetText(hasLowerPart ? text.substr(lastBreak + 1) : "");
    _landmarkDescriptionLower->SetActive(hasLowerPart);
    _landmarkDescriptionSeparator->SetActive(hasLowerPart);
}

} // namespace kelmora
