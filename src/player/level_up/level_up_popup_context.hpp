#pragma once

#include "player/progression/player_level_registry.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

class Sprite;

/// What the level-up popup celebrates. Whoever shows it also pays the rewards.
struct LevelUpPopupContext final : PopupContext<EmptyPopupResult> {
    LevelUpPopupContext(std::shared_ptr<PlayerLevelInfo> previousLevel, std::shared_ptr<PlayerLevelInfo> currentLevel,
                        RewardsList currentRewards, int currentTickets, int currentMaxTickets, bool topUpTickets,
                        std::shared_ptr<Sprite> avatar)
        : PreviousLevel(std::move(previousLevel)),
          CurrentLevel(std::move(currentLevel)),
          CurrentRewards(std::move(currentRewards)),
          CurrentTickets(currentTickets),
          CurrentMaxTickets(currentMaxTickets),
          TopUpTickets(topUpTickets),
          Avatar(std::move(avatar)) {}

    PopupType Type() const override { return PopupType::LevelUp; }

    /// Null below the second level.
    const std::shared_ptr<PlayerLevelInfo> PreviousLevel;
    const std::shared_ptr<PlayerLevelInfo> CurrentLevel;
    const RewardsList CurrentRewards;
    /// Both as they were before the rewards were paid.
    const int CurrentTickets;
    const int CurrentMaxTickets;
    const bool TopUpTickets;
    const std::shared_ptr<Sprite> Avatar;
};

} // namespace kelmora
