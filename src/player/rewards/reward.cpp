/*
 * Filters and searches reward lists by type, and turns an area's payout into such a list, coins
 * before tickets.
 */
#include "player/rewards/reward.hpp"

namespace kelmora {

RewardsList RewardsList::AllItemsExcept(RewardType type) const {
    // Filters a copy, so this list stays unchanged.
    RewardsList others = *this;
    std::erase_if(others, [type](const Reward& reward) { return reward.Type == type; });
    return others;
}

std::optional<Reward> RewardsList::Get(RewardType type) const {
    const auto found = std::ranges::find(*this, type, &Reward::Type);
    return found == end() ? std::nullopt : std::optional(*found);
}

RewardsList AreaRewardsExtension::ToRewardsList(const AreaRewards& rewards) {
    RewardsList list;
    // An amount of zero or less gets no line.
    if (rewards.Coins > 0) {
        list.push_back({RewardType::Coins, rewards.Coins});
    }
    if (rewards.Tickets > 0) {
        list.push_back({RewardType::Tickets, rewards.Tickets});
    }
    return list;
}

} // namespace kelmora
