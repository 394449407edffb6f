#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

enum class RewardType {
    Coins,
    Tickets,
    InfiniteTickets,
    TicketTopUp,
    MaxTicketsUpdated,
    MultiplierUpdated,
    BackwardTurns,
    RewardMultiplier
};
BOOST_DESCRIBE_ENUM(RewardType, Coins, Tickets, InfiniteTickets, TicketTopUp, MaxTicketsUpdated, MultiplierUpdated,
                    BackwardTurns, RewardMultiplier)

/// One line of a reward list.
struct Reward {
    RewardType Type = RewardType::Coins;
    /// A count, a new maximum, a factor or a booster's seconds, as the type says.
    int Amount = 0;

    bool operator==(const Reward&) const = default;
    KELMORA_MEMBERS(Reward, Type, Amount)
};

/// Rewards in the order in which views show them.
class RewardsList : public std::vector<Reward> {
public:
    using vector::vector;
    explicit RewardsList(std::vector<Reward> rewards) : vector(std::move(rewards)) {}

    RewardsList AllItemsExcept(RewardType type) const;
    bool Contains(RewardType type) const { return Get(type).has_value(); }
    /// The first line of that type.
    std::optional<Reward> Get(RewardType type) const;
};

/// What completing an area pays.
struct AreaRewards {
    int Tickets = 0;
    int Coins = 0;
    KELMORA_MEMBERS(AreaRewards, Tickets, Coins)
};

namespace AreaRewardsExtension {
RewardsList ToRewardsList(const AreaRewards& rewards);
}

} // namespace kelmora
