#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

struct IxShopGooglePurchaseRequest {
    /// As the store showed it.
    std::string DisplayedPrice;
    std::string ProductId;
    std::string PurchaseToken;
    KELMORA_MEMBERS(IxShopGooglePurchaseRequest, DisplayedPrice, ProductId, PurchaseToken)
};

struct IxShopApplePurchaseRequest {
    std::string DisplayedPrice;
    std::string StoreCountryCode;
    /// The store's purchase token.
    std::string Jwt;
    KELMORA_MEMBERS(IxShopApplePurchaseRequest, DisplayedPrice, StoreCountryCode, Jwt)
};

} // namespace kelmora
