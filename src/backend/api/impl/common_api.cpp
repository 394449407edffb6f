/*
 * Signs the player in and checks whether the backend answers. Authenticate signs the user id and
 * the current time with an HMAC, posts them, and passes the token on only once it has proved fit
 * for a header. It doesn't store the token: requests carry it only after
 * HttpClient::SetAuthenticated has got it.
 */
#include "backend/api/impl/common_api.hpp"

#include "backend/models/auth_models.hpp"
#include "engine/time/calendar.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "platform/crypto/crypto.hpp"

namespace kelmora {
namespace {

/// A bearer token is a few hundred characters, and goes with every request after it.
constexpr size_t MAX_TOKEN_LENGTH = 8 * 1024;

/// Whether it can stand in a header: visible ASCII only, as RFC 6750 allows.
bool IsFitForHeader(std::string_view token) {
    // Whether char is signed or not, bytes from 0x80 up fail one of the two comparisons. An empty
    // token would pass, so the caller checks for blank first.
    return token.size() <= MAX_TOKEN_LENGTH && std::ranges::all_of(token, [](char c) { return c > ' ' && c < '\x7F'; });
}

// The HMAC covers the user id followed by the timestamp: "42T" for "42" and "T", and just "T"
// without a user.
std::string GenerateSignature(const std::optional<std::string>& userId, const std::string& timestamp,
                              const std::optional<std::string>& signingKeyOverride) {
    const std::string key = signingKeyOverride ? *signingKeyOverride : Constants::SigningKey();
    return Crypto::ToBase64(Crypto::HmacSha256(key, userId.value_or("") + timestamp));
}

} // namespace

Task<TaskResult<std::string>> CommonApi::Authenticate(std::optional<std::string> userId,
                                                      std::optional<std::string> signingKeyOverride) {
    // Made once, because the text that is signed and the text that is sent must be the same.
    const std::string timestamp = FormatRoundTrip(Time::UtcNow());
    const IxAuthRequest body{userId, timestamp, GenerateSignature(userId, timestamp, signingKeyOverride)};
    const auto response = co_await _httpClient->SendRequest<IxAuthResponse>(HttpMethod::POST, _baseUrl + "/ix/v1/auth",
                                                                            Json::Write(body));
    LogAnswer("POST Auth", response);
    if (IsBlank(response.Data.Token)) {
        co_return {.Message = response.ErrorMessage};
    }
    if (!IsFitForHeader(response.Data.Token)) {
        // Logs the size alone, as the token is a credential.
        Logger().Error("{} Refused a token of {} bytes: one is at most {} visible ASCII characters.",
                       LogChannel::Networking, response.Data.Token.size(), MAX_TOKEN_LENGTH);
        co_return {.Message = "The token is not valid."};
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
