/*
 * Declares the popup that shows the opened chest beside the rewards, driven by its context's
 * signal and closed by the player.
 */
#pragma once

#include "player/missions/daily_mission_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

class RawImage;
class RewardContainer;
struct RewardContainerContext;

/// The opening chest and the day's rewards.
class DailyMissionRewardPopup final : public Popup<DailyMissionRewardPopupContext> {
    void OnContextSet(std::shared_ptr<DailyMissionRewardPopupContext> context) override;
    void OnShow() override {}
    Task<> OnHide() override { co_return; }
    void OnCloseButtonClicked() override;

    void OnRewardAnimationRequested();

    Ref<RewardContainer> _rewardsContainer;
    Ref<RawImage> _chestRawImage;
    // Kept after OnContextSet because the appearance of the rewards is requested later, through
    // this same object.
    std::shared_ptr<RewardContainerContext> _rewardsContainerContext;
    // False from OnContextSet until the reward animation is requested; clicks on the close button
    // are ignored meanwhile.
    bool _canClose = false;
    KELMORA_COMPONENT(DailyMissionRewardPopup, _rewardsContainer, _chestRawImage)
};

} // namespace kelmora
