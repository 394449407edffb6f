/*
 * Presents the rewards of a finished area and waits for the player to claim them. SetContext wraps
 * the rewards in a container context; after activation that context is told to let them appear,
 * and a press of the button asks it to claim. Once it reports that everything is claimed, the
 * overlay fades in, the panel deactivates itself and calls the dismissal callback if there is one.
 */
#include "world/area_completion/impl/area_completed_reward_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/motion/delay.hpp"

namespace kelmora {

namespace {

constexpr float AREA_COMPLETE_ANIMATION_START_DELAY = 0.8f;
constexpr float BACKGROUND_ALPHA = 0.8f;
constexpr float FADE_SECONDS = 0.2f;

} // namespace

void AreaCompletedRewardPanel::SetContext(std::shared_ptr<AreaCompletedRewardContext> context) {
    // The context is checked and read here, before it is moved from below.
    _rewardsContext = std::make_shared<RewardContainerContext>(Require(context).Rewards, Axis::Horizontal);
    _rewardsContext->AllItemsClaimed.Add(this, &AreaCompletedRewardPanel::AllRewardsClaimed);
    _rewardsContainer->SetContext(_rewardsContext);
    _context = std::move(context);
}

void AreaCompletedRewardPanel::OnEnable() {
    _overlay->SetAlpha(0);
    Tween::Fade(_background, BACKGROUND_ALPHA, FADE_SECONDS).From(0.0f).OwnedBy(this);
    _continueButton->Clicked.Add(this, &AreaCompletedRewardPanel::OnContinueButtonClicked);
    Delay::For(this, AREA_COMPLETE_ANIMATION_START_DELAY).OnComplete([this] {
        Require(_rewardsContext).RequestAppearance.Raise(true);
    });
}

void AreaCompletedRewardPanel::OnDisable() {
    _continueButton->Clicked.RemoveAll(this);
    Tween::KillOwnedBy(this);
}

void AreaCompletedRewardPanel::OnContinueButtonClicked() {
    if (_rewardsContext) {
        _rewardsContext->RequestClaim.Raise();
    }
}

void AreaCompletedRewardPanel::AllRewardsClaimed() {
    Tween::Fade(_overlay, 1, FADE_SECONDS).Eased(Ease::InQuint).OwnedBy(this).OnComplete([this] { Dismiss(); });
}

void AreaCompletedRewardPanel::Dismiss() {
    SetActive(false);
    // Called through a copy, so it survives a callback that sets a new context.
    if (const auto onDismissed = _context->OnDismissed) {
        onDismissed();
    }
}

} // namespace kelmora
