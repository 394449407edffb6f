/*
 * Works out a payout's coins with their bonuses and lists its contents for display. Bonuses are
 * stored as multipliers and turned into added coins, both for the full total and for the running
 * count. The two use the same bases, so applying each set bonus once normally brings the count to
 * the total.
 */
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

namespace {

// Only the part above 1 counts: a multiplier of 1.5 on 1000 adds 500.
int Increment(double multiplier, int base) {
    return RoundToInt((multiplier - 1) * base);
}

} // namespace

RewardBundle::RewardBundle(RewardAmounts amounts) : _amounts(std::move(amounts)), _currentCoins(_amounts.Coins) {}

// With 1000 base coins, a tile bonus of 1.5 and a streak bonus of 1.2, this gives 1500 and then
// 1800.
int RewardBundle::CoinsWithAllBonuses() const {
    const int withTileBonus = SaturatingAdd(BaseCoins(), Increment(GetBonus(CoinBonusType::TileBonus), BaseCoins()));
    return SaturatingAdd(withTileBonus, Increment(GetBonus(CoinBonusType::StreakBonus), withTileBonus));
}

void RewardBundle::SetBonus(CoinBonusType type, float bonus) {
    _bonuses[type] = std::round(double{bonus} * 100) / 100;
}

double RewardBundle::GetBonus(CoinBonusType type) const {
    return ContainsBonus(type) ? _bonuses.at(type) : 1.0;
}

void RewardBundle::ApplyBonusToCoins(CoinBonusType type) {
    if (!ContainsBonus(type)) {
        return;
    }
    if (type != CoinBonusType::TileBonus && type != CoinBonusType::StreakBonus) {
        throw std::out_of_range("type");
    }
    const bool isStreak = type == CoinBonusType::StreakBonus;
    // The streak's base comes from the stored tile bonus, not from the running count, so the tile
    // bonus must be set before this call but need not be applied yet.
    const int base = isStreak ? RoundToInt(GetBonus(CoinBonusType::TileBonus) * BaseCoins()) : BaseCoins();
    _currentCoins = SaturatingAdd(_currentCoins, Increment(GetBonus(type), base));
}

void Codec<RewardBundle>::Read(const JsonValue& json, RewardBundle& bundle, const ReadContext& context) {
    RewardAmounts amounts;
    Json::ReadInto(json, amounts, context);
    // Rebuilding through the constructor starts the running count at the coins just read and drops
    // earlier bonuses.
    bundle = RewardBundle(std::move(amounts));
}

RewardsList RewardBundleExtension::ToRewardsList(const std::shared_ptr<const RewardBundle>& bundle) {
    RewardsList list;
    if (!bundle) {
        return list;
    }
    const auto addIf = [&](bool isGiven, RewardType type, int amount) {
        if (isGiven) {
            list.push_back({type, amount});
        }
    };
    addIf(bundle->BaseCoins() > 0, RewardType::Coins, bundle->CoinsWithAllBonuses());
    addIf(bundle->Tickets() > 0, RewardType::Tickets, bundle->Tickets());
    for (const Booster& booster : bundle->Boosters()) {
        addIf(booster.Type == BoosterType::InfiniteTickets, RewardType::InfiniteTickets, booster.DurationInSeconds);
    }
    addIf(bundle->IncreaseMaximumTicketsTo() > 0, RewardType::MaxTicketsUpdated, bundle->IncreaseMaximumTicketsTo());
    addIf(bundle->TopUpTickets(), RewardType::TicketTopUp, 0);
    addIf(bundle->IncreaseMultiplierTo() > 0, RewardType::MultiplierUpdated, bundle->IncreaseMultiplierTo());
    addIf(bundle->BackwardTurns() > 0, RewardType::BackwardTurns, bundle->BackwardTurns());
    return list;
}

} // namespace kelmora
