#pragma once

#include "player/goals/goal_progression.hpp"
#include "player/rewards/reward_bundle.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

struct DailyMissionPopupResult final : IPopupResult {};

struct DailyMissionPopupContext final : PopupContext<DailyMissionPopupResult> {
    PopupType Type() const override { return PopupType::DailyMission; }

    /// The time left as of now; once the reward is claimed, as the wait for the next mission.
    std::string TimerText() const;

    std::string Description;
    /// Unix seconds.
    int ExpirationTime = 0;
    bool IsCompleted = false;
    bool IsClaimed = false;
    GoalProgressions Goals;
    /// The labels of the chain's days, and today's place among them.
    std::vector<std::string> Missions;
    int CurrentIndex = 0;
    std::function<void()> OnClaimButtonClicked;
};

struct DailyMissionRewardPopupResult final : IPopupResult {};

struct DailyMissionRewardPopupContext final : PopupContext<DailyMissionRewardPopupResult> {
    explicit DailyMissionRewardPopupContext(const std::shared_ptr<const RewardBundle>& bundle)
        : Rewards(RewardBundleExtension::ToRewardsList(bundle)) {}

    PopupType Type() const override { return PopupType::MissionReward; }

    const RewardsList Rewards;
    /// The owner raises it once the chest is open. Until then the popup can't be closed.
    Signal<> RequestRewardAnimation;
};

} // namespace kelmora
