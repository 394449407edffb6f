/*
 * Fills the row of reward icons from one bundle, showing an icon only for what it holds.
 */
#include "player/profile/impl/next_level_rewards.hpp"

#include "engine/text/text.hpp"

namespace kelmora {

std::string NextLevelRewards::AmountToString(int amount) {
    constexpr int THOUSAND = 1000;
    return amount <= THOUSAND ? std::to_string(amount) : fmt::format("{}K", amount / THOUSAND);
}

void NextLevelRewards::SetContext(std::shared_ptr<NextLevelRewardsContext> context) {
    const RewardBundle& bundle = Require(Require(context).RewardBundle);
    _topUpTicketsIcon->SetActive(bundle.TopUpTickets());
    _increaseMaximumTicketsToIcon->SetActive(bundle.IncreaseMaximumTicketsTo() > 0);
    _coinsIcon->SetActive(bundle.BaseCoins() > 0);
    // Shows the sum with bonuses, while the icon above goes by the base coins alone.
    _coinsText->SetText(AmountToString(bundle.CoinsWithAllBonuses()));
}

} // namespace kelmora
