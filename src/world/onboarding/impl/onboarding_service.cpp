/*
 * Steers a new player's start by flags and a roll count in the progression record. Initialise
 * readies the welcome art and the bundled quizzes; a board load then shows the welcome if no roll
 * is used yet, and swaps the roll service for the scripted one. Completing sets the flag and
 * undoes that swap.
 */
#include "world/onboarding/impl/onboarding_service.hpp"

#include "frame/logging/logger.hpp"
#include "player/progression/progression_service.hpp"
#include "quiz/service/quiz_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/onboarding/impl/onboarding_roll_service.hpp"
#include "world/onboarding/impl/onboarding_welcome_message_popup.hpp"

namespace kelmora {
namespace {

constexpr int COMPLETE = 1;

// Fetched anew on each call, so no record is held across the await or between board loads.
std::shared_ptr<UserProgression> Record() {
    return Services::Get<IProgressionService>()->Get();
}

} // namespace

Task<> OnboardingService::Initialise() {
    // The welcome comes with the board, in the update that loads it: its art is readied behind the splash.
    if (!IsComplete() && Record()->Value(StatsType::OnboardingRoll) == 0 && Services::Has<IPopupManager>()) {
        Services::Get<IPopupManager>()->Prepare(PopupType::OnboardingWelcomeMessage);
    }
    if (IsComplete() || IsComponentComplete(StatsType::OnboardingUnbundled)) {
        co_return;
    }
    co_await Services::Get<IQuizService>()->GetBundledQuizzes();
    // Set only after the await, so an unpacking that does not finish is tried again at the next
    // Initialise.
    SetComponentComplete(StatsType::OnboardingUnbundled);
}

void OnboardingService::OnBoardLoaded() {
    if (IsComplete()) {
        Logger().Info("{} Onboarding already completed.", LogChannel::Onboarding);
        return;
    }
    const int usedRolls = Record()->Value(StatsType::OnboardingRoll);
    // Until the first scripted roll is dealt, each board load brings the welcome again.
    if (usedRolls == 0) {
        ShowWelcomeMessage();
    }
    if (usedRolls == OnboardingConstants::RollCount - 1) {
        CompleteOnboarding();
        return;
    }
    Logger().Info("{} Replacing roll service.", LogChannel::Onboarding);
    _rollServiceReplacementToken = Services::Replace<IRollService>(std::make_shared<OnboardingRollService>());
}

void OnboardingService::ShowWelcomeMessage() {
    const auto context = std::make_shared<OnboardingWelcomeMessagePopupContext>();
    // Listeners hear of the closing from this service and need not know the popup.
    context->OnClosed.Add(this, [this] { OnboardingMessageDismissed.Raise(); });
    Services::Get<IPopupManager>()->Show(context, true);
}

void OnboardingService::SetComponentComplete(StatsType statsType) {
    Record()->Set(statsType, COMPLETE);
}

void OnboardingService::CompleteOnboarding() {
    // The guard lets the scripted rolls ask again past their end without a second undo.
    if (!IsComplete()) {
        SetComponentComplete(StatsType::Onboarding);
        RestoreRollService();
    }
}

bool OnboardingService::IsComponentComplete(StatsType statsType) const {
    return Record()->Value(statsType) == COMPLETE;
}

void OnboardingService::RestoreRollService() {
    // Empty as long as no board load has swapped the service; then there is nothing to undo.
    if (_rollServiceReplacementToken) {
        _rollServiceReplacementToken->Undo();
    }
}

} // namespace kelmora
