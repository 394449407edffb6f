#pragma once

#include "backend/api/vantoro_api.hpp"
#include "engine/tasks/task.hpp"
#include "player/store/store_product.hpp"

namespace kelmora {

enum class PurchaseVerdict {
    Accepted,
    Refused,
    /// The backend could not be asked or could not tell, so the purchase should be offered to it again.
    NoAnswer,
};

class IStoreApi {
public:
    virtual ~IStoreApi() = default;

    virtual Task<std::optional<std::vector<StoreProduct>>> GetCurrentProducts() = 0;
    virtual Task<PurchaseVerdict> VerifyPurchase(std::string userId, std::string displayedPrice,
                                                 std::string storeCountryCode, std::string productId,
                                                 std::string purchaseToken) = 0;
};

} // namespace kelmora
