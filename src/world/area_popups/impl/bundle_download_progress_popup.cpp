/*
 * Polls a pending download, copies its progress to the slider and closes the popup with a result
 * that says whether to go on. OnShow starts the polling, and OnHide stops it when the player's tap
 * closes the popup first.
 */
#include "world/area_popups/impl/bundle_download_progress_popup.hpp"

#include "engine/tasks/wait.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr double PROGRESS_TICK_SECONDS = 0.5;

} // namespace

void BundleDownloadProgressPopup::OnShow() {
    button->Clicked.Add(this, &BundleDownloadProgressPopup::OnCloseButtonClicked);
    _updatePoll = Poll(Ctx->DownloadOperation);
}

Task<> BundleDownloadProgressPopup::OnHide() {
    button->Clicked.Clear();
    std::exchange(_updatePoll, {}).Stop();
    return {};
}

Task<> BundleDownloadProgressPopup::Poll(std::shared_ptr<IPendingTaskState> download) {
    // The manager can't hide a popup until the call that shows it has returned.
    co_await Wait::EndOfFrame();
    // With nothing to wait for, the loop is skipped and the popup closes with true, a frame after
    // it opened.
    while (download && download->Status() == PendingTaskStatus::Pending) {
        _progressionSlider->SetValue(download->Progress());
        co_await Wait::RealSeconds(PROGRESS_TICK_SECONDS);
    }
    // Cleared before closing, so that OnHide finds no poll to stop: it would otherwise be this
    // very call.
    _updatePoll = {};
    const bool hasFailed = download && download->Status() == PendingTaskStatus::Failed;
    if (hasFailed) {
        Logger().Error("Download of area failed: {}", download->Message());
    }
    CloseAndContinue(!hasFailed);
}

void BundleDownloadProgressPopup::CloseAndContinue(bool isContinue) {
    Close(std::make_shared<BundleDownloadProgressPopupResult>(isContinue));
}

} // namespace kelmora
