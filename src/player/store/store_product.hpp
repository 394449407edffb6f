#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

enum class IxProductType { Coins, Tickets };
BOOST_DESCRIBE_ENUM(IxProductType, Coins, Tickets)

struct IxProductBundleItem {
    IxProductType Type = IxProductType::Coins;
    int Amount = 0;
    KELMORA_MEMBERS(IxProductBundleItem, Type, Amount)
};

struct StoreProduct {
    void SetLocalizedPrice(std::string text) { LocalizedPrice = std::move(text); }

    /// On the platform's store.
    std::string Id;
    /// Its id inside the game.
    std::string InternalName;
    bool BestValue = false;
    int SortOrder = 0;
    std::vector<IxProductBundleItem> BundleItems;
    /// Filled in once the platform's store knows the product.
    std::string LocalizedPrice;
    KELMORA_MEMBERS(StoreProduct, Id, InternalName, BestValue, SortOrder, BundleItems, LocalizedPrice)
};

} // namespace kelmora
