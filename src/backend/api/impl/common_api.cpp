#include "backend/api/impl/common_api.hpp"

#include "backend/models/auth_models.hpp"
#include "engine/time/calendar.hpp"
#include "frame/core/constants.hpp"
#include "platform/crypto/crypto.hpp"

namespace kelmora {
namespace {

std::string GenerateSignature(const std::optional<std::string>& userId, const std::string& timestamp,
                              const std::optional<std::string>& signingKeyOverride) {
    const std::string key = signingKeyOverride ? *signingKeyOverride : Constants::SigningKey();
    return Crypto::ToBase64(Crypto::HmacSha256(key, userId.value_or("") + timestamp));
}

} // namespace

Task<TaskResult<std::string>> CommonApi::Authenticate(std::optional<std::string> userId,
                                                      std::optional<std::string> signingKeyOverride) {
    const std::string timestamp = FormatRoundTrip(Time::UtcNow());
    const IxAuthRequest body{userId, timestamp, GenerateSignature(userId, timestamp, signingKeyOverride)};
    const auto response = co_await _httpClient->SendRequest<IxAuthResponse>(HttpMethod::POST, _baseUrl + "/ix/v1/auth",
                                                                            Json::Write(body));
    LogAnswer("POST Auth", response);
    if (IsBlank(response.Data.Token)) {
        co_return {.Message = response.ErrorMessage};
    }
    co_return {.Content = response.Data.Token, .IsSuccessful = true};
}

Task<bool> CommonApi::Ping() {
    try {
        const auto response = co_await _httpClient->SendRequest(HttpMethod::GET, _baseUrl + "/ix/v1/ping");
        LogAnswer("GET Ping", response);
        co_return response.Success;
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace kelmora
