#pragma once

#include "ui/popups/popup.hpp"
#include "world/area_popups/area_popup_contexts.hpp"

namespace kelmora {

class Slider;

/// Follows the download of an area's bundle, and closes by itself when that ends.
class BundleDownloadProgressPopup final : public Popup<BundleDownloadProgressPopupContext> {
private:
    void OnContextSet(std::shared_ptr<BundleDownloadProgressPopupContext>) override {}
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override { CloseAndContinue(false); }

    Task<> Poll(std::shared_ptr<IPendingTaskState> download);
    void CloseAndContinue(bool isContinue);

    Ref<Slider> _progressionSlider;
    Ref<Button> button;

    Task<> _updatePoll;
    KELMORA_COMPONENT(BundleDownloadProgressPopup, _progressionSlider, button)
};

} // namespace kelmora
