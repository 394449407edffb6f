/*
 * Declares the shop calls, with what both platforms share in a base class and one final class for
 * each store.
 */
#pragma once

#include "backend/api/impl/sub_api.hpp"
#include "backend/api/store_api.hpp"

namespace kelmora {

// Leaves VerifyPurchase to the classes below, as each store needs other fields in the body.
class StoreApiBase : public IStoreApi, public SubApi {
public:
    using SubApi::SubApi;

    Task<std::optional<std::vector<StoreProduct>>> GetCurrentProducts() override;

protected:
    // Posts a ready JSON body; the user id goes only into the log.
    Task<PurchaseVerdict> PostPurchase(std::string userId, std::string path, std::string body);
};

class StoreApiAndroid final : public StoreApiBase {
public:
    using StoreApiBase::StoreApiBase;

    Task<PurchaseVerdict> VerifyPurchase(std::string userId, std::string displayedPrice, std::string storeCountryCode,
                                         std::string productId, std::string purchaseToken) override;
};

class StoreApiIos final : public StoreApiBase {
public:
    using StoreApiBase::StoreApiBase;

    Task<PurchaseVerdict> VerifyPurchase(std::string userId, std::string displayedPrice, std::string storeCountryCode,
                                         std::string productId, std::string purchaseToken) override;
};

} // namespace kelmora
