/*
 * Lists the products of the shop and has purchases verified by the backend. Each platform's
 * VerifyPurchase packs its own body and picks its path, and PostPurchase sends them and turns the
 * status into a verdict. Accepted and Refused are what the backend decided, while NoAnswer leaves
 * the purchase open.
 */
#include "backend/api/impl/store_api.hpp"

#include "backend/models/shop_models.hpp"

namespace kelmora {
namespace {

/// These say nothing about the purchase itself.
constexpr std::array PASSING_TROUBLES = {HttpStatus::Unauthorized, HttpStatus::RequestTimeout,
                                         HttpStatus::ExpectationFailed, HttpStatus::TooManyRequests};

// A 4xx is the backend's no, except for the passing ones: 409 is a refusal, while 401, 429 and 503
// are not. 417 is among the exceptions because HttpClient answers with it when the transport
// fails.
bool IsRefusal(int status) {
    const bool isClientError = status >= HttpStatus::BadRequest && status < HttpStatus::InternalServerError;
    return isClientError && std::ranges::count(PASSING_TROUBLES, status) == 0;
}

} // namespace

Task<std::optional<std::vector<StoreProduct>>> StoreApiBase::GetCurrentProducts() {
    auto response = co_await _httpClient->SendRequest<std::optional<std::vector<StoreProduct>>>(
        HttpMethod::GET, _baseUrl + "/ix/v1/shop/products");
    LogAnswer("GET CurrentStoreProducts", response);
    co_return std::move(response.Data);
}

Task<PurchaseVerdict> StoreApiBase::PostPurchase(std::string userId, std::string path, std::string body) {
    const auto response = co_await _httpClient->SendRequest(HttpMethod::POST, _baseUrl + path, std::move(body));
    LogAnswer(fmt::format("POST VerifyStorePurchase[{}]", userId), response);
    if (response.Success) {
        co_return PurchaseVerdict::Accepted;
    }
    // In doubt it is NoAnswer, so that a server error doesn't pass for a refused purchase.
    co_return IsRefusal(response.StatusCode) ? PurchaseVerdict::Refused : PurchaseVerdict::NoAnswer;
}

Task<PurchaseVerdict> StoreApiAndroid::VerifyPurchase(std::string userId, std::string displayedPrice,
                                                      std::string /*storeCountryCode*/, std::string productId,
                                                      std::string purchaseToken) {
    // The Google body has no field for the store's country.
    const IxShopGooglePurchaseRequest body{std::move(displayedPrice), std::move(productId), std::move(purchaseToken)};
    return PostPurchase(std::move(userId), "/ix/v1/shop/google-purchase", Json::Write(body));
}

Task<PurchaseVerdict> StoreApiIos::VerifyPurchase(std::string userId, std::string displayedPrice,
                                                  std::string storeCountryCode, std::string /*productId*/,
                                                  std::string purchaseToken) {
    // The Apple body carries the country, but not the product id.
    const IxShopApplePurchaseRequest body{std::move(displayedPrice), std::move(storeCountryCode),
                                          std::move(purchaseToken)};
    return PostPurchase(std::move(userId), "/ix/v1/shop/apple-purchase", Json::Write(body));
}

} // namespace kelmora
