/*
 * Translates between the store's products and the billing kit's, in both directions. A reward
 * travels as a category, a variant and a quantity, and both directions share the two variant
 * names, so what one writes the other can read back.
 */
#include "player/store/impl/store_payouts.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr const char* COINS = "coins";
constexpr const char* TICKETS = "tickets";

BillingPayout ToPayout(const IxProductBundleItem& item) {
    const auto quantity = static_cast<double>(item.Amount);
    switch (item.Type) {
    case IxProductType::Coins: return {PayoutCategory::Currency, COINS, quantity};
    case IxProductType::Tickets: return {PayoutCategory::Item, TICKETS, quantity};
    }
    // Reached by a value outside the enum, which the switch lets through.
    throw std::out_of_range(fmt::format("Unknown product type: {}", item.Type));
}

} // namespace

BillingProductDefinition ToBillingDefinition(const StoreProduct& product) {
    // The internal name becomes the billing `Id`, so later billing events carry the id that the
    // store's bundles know.
    BillingProductDefinition definition{.Id = product.InternalName,
                                        .PlatformId = product.Id,
                                        .Title = product.InternalName,
                                        .Description = product.InternalName};
    std::ranges::transform(product.BundleItems, std::back_inserter(definition.Payouts), ToPayout);
    return definition;
}

std::shared_ptr<RewardBundle> BillingProductToRewardBundle(const BillingProduct& product) {
    RewardAmounts amounts;
    for (const BillingPayout& payout : product.Payouts) {
        // Category and variant must both match. An item of 250 coins goes out as Currency,
        // "coins", 250.0 and comes back here as 250.
        if (payout.Category == PayoutCategory::Currency && payout.Variant == COINS) {
            amounts.Coins = TruncateToInt(payout.Quantity);
        } else if (payout.Category == PayoutCategory::Item && payout.Variant == TICKETS) {
            amounts.Tickets = TruncateToInt(payout.Quantity);
        } else {
            Logger().Error("{} Unknown payout category: {} or variant: {}", LogChannel::Store, payout.Category,
                           payout.Variant);
        }
    }
    return RewardBundle::Create(std::move(amounts));
}

} // namespace kelmora
