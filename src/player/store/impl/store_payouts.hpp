#pragma once

#include "platform/billing/billing_kit.hpp"
#include "player/rewards/reward_bundle.hpp"
#include "player/store/store_product.hpp"

namespace kelmora {

/// Throws for a product with an item of an unknown type.
BillingProductDefinition ToBillingDefinition(const StoreProduct& product);

/// Of two payouts of one kind the later counts; an unknown one is logged and skipped.
std::shared_ptr<RewardBundle> BillingProductToRewardBundle(const BillingProduct& product);

} // namespace kelmora
