/*
 * Asks the backend whether a given app version on a given platform has to be updated. The two
 * structs are the JSON body sent and the one read back, with lower-case names on the wire.
 */
#include "backend/api/impl/version_api.hpp"

namespace kelmora {
namespace {

struct UpdateCheckRequest {
    std::string Version;
    std::string Platform;
    KELMORA_MEMBERS(UpdateCheckRequest, Named("version", Version), Named("platform", Platform))
};

struct UpdateCheckResponse {
    std::string Platform;
    std::string Current;
    std::string Required;
    // False is also what remains when the request fails or the body is empty, so a check without
    // an answer never demands an update.
    bool Update = false;
    KELMORA_MEMBERS(UpdateCheckResponse, Named("platform", Platform), Named("current", Current),
                    Named("required", Required), Named("update", Update))
};

} // namespace

Task<bool> VersionApi::NeedsUpdate(std::string version, std::string platform) {
    const UpdateCheckRequest body{std::move(version), std::move(platform)};
    const auto response = co_await _httpClient->SendRequest<UpdateCheckResponse>(
        HttpMethod::POST, _baseUrl + "/v3/version/update", Json::Write(body));
    LogAnswer("POST UpdateAppCheck", response);
    co_return response.Data.Update;
}

} // namespace kelmora
