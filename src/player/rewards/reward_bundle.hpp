#pragma once

#include "player/rewards/booster.hpp"
#include "player/rewards/reward.hpp"

#include <map>

namespace kelmora {

enum class CoinBonusType { TileBonus, StreakBonus };
BOOST_DESCRIBE_ENUM(CoinBonusType, TileBonus, StreakBonus)

/// What a bundle is made of. A 0 means no change.
struct RewardAmounts {
    /// Negative for a penalty.
    int Coins = 0;
    int Tickets = 0;
    bool TopUpTickets = false;
    int IncreaseMaximumTicketsTo = 0;
    int IncreaseMultiplierTo = 0;
    std::vector<Booster> Boosters;
    int BackwardTurns = 0;
    KELMORA_MEMBERS(RewardAmounts, Named("coins", Coins), Named("tickets", Tickets),
                    Named("topUpTickets", TopUpTickets), Named("increaseMaximumTicketsTo", IncreaseMaximumTicketsTo),
                    Named("increaseMultiplierTo", IncreaseMultiplierTo), Named("boosters", Boosters),
                    Named("backwardTurns", BackwardTurns))
};

/// One payout. It travels by `std::shared_ptr`, since the streak, the tile and the result screen all change the same
/// bundle before it is paid: `RewardBundle::Create({.Coins = 1000})`.
class RewardBundle {
public:
    explicit RewardBundle(RewardAmounts amounts = {});
    static std::shared_ptr<RewardBundle> Create(RewardAmounts amounts) {
        return std::make_shared<RewardBundle>(std::move(amounts));
    }

    int BaseCoins() const { return _amounts.Coins; }
    int Tickets() const { return _amounts.Tickets; }
    void SetTickets(int tickets) { _amounts.Tickets = tickets; }
    bool TopUpTickets() const { return _amounts.TopUpTickets; }
    int IncreaseMaximumTicketsTo() const { return _amounts.IncreaseMaximumTicketsTo; }
    int IncreaseMultiplierTo() const { return _amounts.IncreaseMultiplierTo; }
    const std::vector<Booster>& Boosters() const { return _amounts.Boosters; }
    int BackwardTurns() const { return _amounts.BackwardTurns; }

    /// What is paid: the streak bonus is taken on the coins that already hold the tile bonus.
    int CoinsWithAllBonuses() const;
    /// Keeps the multiplier to two decimals.
    void SetBonus(CoinBonusType type, float bonus);
    /// 1 when none is set.
    double GetBonus(CoinBonusType type) const;
    bool ContainsBonus(CoinBonusType type) const { return _bonuses.contains(type); }

    /// A running count for result screens, which starts at the base coins. Each call of `ApplyBonusToCoins` adds that
    /// bonus to it; what is paid does not change.
    int CurrentCoins() const { return _currentCoins; }
    void ApplyBonusToCoins(CoinBonusType type);

private:
    RewardAmounts _amounts;
    int _currentCoins;
    std::map<CoinBonusType, double> _bonuses;
};

template <>
struct Codec<RewardBundle> {
    static void Read(const JsonValue& json, RewardBundle& bundle, const ReadContext& context);
};

namespace RewardBundleExtension {
/// Empty for no bundle. Penalties are not listed.
RewardsList ToRewardsList(const std::shared_ptr<const RewardBundle>& bundle);
} // namespace RewardBundleExtension

} // namespace kelmora
