/*
 * Drives the full-screen sequence as a small state machine. OnShow sets the first step, and
 * OnStepChange gives that step's panel its context and activates it. The panel's dismissal
 * callback moves the step on by one and enters OnStepChange again, until the new area step closes
 * the popup.
 */
#include "world/area_completion/impl/area_completed_popup.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr double FIRST_STEP_DELAY = 0.6;

} // namespace

void AreaCompletedPopup::OnContextSet(std::shared_ptr<AreaCompletedPopupContext> context) {
    _nextAreaTitle = context->NextAreaTitle;
    // Panels play when they are activated, so they must start inactive, whatever state the layout
    // left them in.
    for (const Ref<Node>& panel : GetNode().Children()) {
        panel->SetActive(false);
    }
}

void AreaCompletedPopup::OnShow() {
    _sequenceStep = SequenceStep::ShowAreaComplete;
    WhileEnabled(CallAfter(FIRST_STEP_DELAY, [this] { OnStepChange(); }));
}

void AreaCompletedPopup::OnContinueActionRequested() {
    // Relies on the enumerators being consecutive and in playing order.
    _sequenceStep = static_cast<SequenceStep>(static_cast<int>(_sequenceStep) + 1);
    Logger().Info("Continue count: {}", _sequenceStep);
    OnStepChange();
}

void AreaCompletedPopup::OnStepChange() {
    const auto goOn = [this] { OnContinueActionRequested(); };
    switch (_sequenceStep) {
    case SequenceStep::None: break;
    case SequenceStep::ShowAreaComplete:
        _rewardPanel->SetContext(std::make_shared<AreaCompletedRewardContext>(Ctx->Rewards, goOn));
        _rewardPanel->SetActive(true);
        break;
    case SequenceStep::PanAreaAndCelebrate:
        _panAndCelebratePanelPanel->SetContext(
            std::make_shared<AreaCompletedPanAndCelebrateContext>(Ctx->OnPanAndCelebrateInArea, goOn));
        _panAndCelebratePanelPanel->SetActive(true);
        break;
    // Passed over within the same call: from 3 the callback goes to 4 and from there to 5, the new
    // area.
    case SequenceStep::ShowPassport:
    case SequenceStep::ShowAirplane: goOn(); break;
    case SequenceStep::ShowNewArea: ShowNewArea(); break;
    }
}

void AreaCompletedPopup::ShowNewArea() {
    // There is no next area to announce, so the popup closes straight away.
    if (Ctx->IsLastArea) {
        ClosePopup();
        return;
    }
    const auto close = [this] { ClosePopup(); };
    _newAreaIntroductionPanel->SetContext(std::make_shared<AreaCompletedNewAreaContext>(_nextAreaTitle, close));
    _newAreaIntroductionPanel->SetActive(true);
}

void AreaCompletedPopup::ClosePopup() {
    Close(std::make_shared<AreaCompletedPopupResult>(Ctx->IsLastArea));
}

} // namespace kelmora
