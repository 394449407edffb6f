/*
 * Shows the reward of a claimed daily mission and holds the player there until the rewards have
 * been told to appear. The context brings the rewards and a signal; raising that signal starts the
 * reward animation and unlocks the close button.
 */
#include "player/missions/impl/daily_mission_reward_popup.hpp"

#include "content/rendering3d/rendering3d_service.hpp"
#include "engine/graphics/render_target.hpp"
#include "engine/ui/raw_image.hpp"
#include "player/rewards/components/reward_container.hpp"

namespace kelmora {

void DailyMissionRewardPopup::OnContextSet(std::shared_ptr<DailyMissionRewardPopupContext> context) {
    // Each new context starts locked, so an unlock from an earlier one does not carry over.
    _canClose = false;
    _rewardsContainerContext = std::make_shared<RewardContainerContext>(context->Rewards, Axis::Horizontal);
    // Takes whatever texture is current at this moment, so the chest has to be loaded before the
    // popup gets its context.
    _chestRawImage->SetTexture(Services::Get<IRendering3DService>()->CurrentRenderTexture());
    context->RequestRewardAnimation.Add(this, &DailyMissionRewardPopup::OnRewardAnimationRequested);
    _rewardsContainer->SetContext(_rewardsContainerContext);
}

void DailyMissionRewardPopup::OnCloseButtonClicked() {
    if (_canClose) {
        Close(nullptr);
    }
}

void DailyMissionRewardPopup::OnRewardAnimationRequested() {
    _rewardsContainerContext->RequestAppearance.Raise(true);
    _canClose = true;
}

} // namespace kelmora
