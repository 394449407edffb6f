#pragma once

#include "player/rewards/reward_bundle.hpp"
#include "player/scores/score_row.hpp"
#include "ui/popups/popup_context.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

/// What the board hands to the weekly race's widget and popups.
namespace kelmora {

/// A member without points has 0.
inline PlayerScore ToPlayerScore(const IxCoExplorerEventMember& member) {
    return {.ScreenName = member.ScreenName,
            .Result = member.TravelPoints.value_or(0),
            .Bonus = 1,
            .Avatar = member.Avatar,
            .AvatarSprite = member.AvatarSprite,
            .IsCurrentPlayer = member.IsSelf};
}

struct GlobetrotterWidgetContext {
    explicit GlobetrotterWidgetContext(std::shared_ptr<IxCoExplorerEvent> globetrotterEvent)
        : GlobetrotterEvent(std::move(globetrotterEvent)) {}

    std::shared_ptr<IxCoExplorerEvent> GlobetrotterEvent;
    Signal<> OnClick;
    /// Raised when the race's countdown runs out on the widget, so that the widget can be filled anew.
    Signal<> OnTimerZero;
};

struct GlobetrotterPopupResult final : IPopupResult {};

struct GlobetrotterPopupContext final : PopupContext<GlobetrotterPopupResult> {
    GlobetrotterPopupContext(std::shared_ptr<IxCoExplorerEvent> globetrotterEvent,
                             const std::vector<std::shared_ptr<RewardBundle>>& rewards)
        : GlobetrotterEvent(std::move(globetrotterEvent)) {
        for (const auto& bundle : rewards) {
            Rewards.push_back(RewardBundleExtension::ToRewardsList(bundle));
        }
    }
    PopupType Type() const override { return PopupType::Zevuvadedovi; }

    std::shared_ptr<IxCoExplorerEvent> GlobetrotterEvent;
    /// By place, the first place first.
    std::vector<RewardsList> Rewards;
};

struct GlobetrotterFinishedPopupResult final : IPopupResult {};

struct GlobetrotterFinishedPopupContext final : PopupContext<GlobetrotterFinishedPopupResult> {
    /// `bundle` is null for a place that wins nothing.
    GlobetrotterFinishedPopupContext(std::shared_ptr<kelmora::ScoreRowContext> scoreRowCtx,
                                     const std::shared_ptr<RewardBundle>& bundle, int placementIndex)
        : PlacementIndex(placementIndex),
          Rewards(RewardBundleExtension::ToRewardsList(bundle)),
          ScoreRowContext(std::move(scoreRowCtx)) {}
    PopupType Type() const override { return PopupType::GlobetrotterFinished; }

    /// 0 is the first place.
    int PlacementIndex;
    RewardsList Rewards;
    std::shared_ptr<kelmora::ScoreRowContext> ScoreRowContext;
};

} // namespace kelmora
