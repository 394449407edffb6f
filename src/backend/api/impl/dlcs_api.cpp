/*
 * Asks for the DLC manifest of a platform and version, with a timestamp in the query, and logs
 * real failures as errors.
 */
#include "backend/api/impl/dlcs_api.hpp"

namespace kelmora {

Task<std::optional<IxDlcManifestSnapshot>> DlcsApi::GetManifest(std::string platformName, std::string version,
                                                                int timestamp) {
    constexpr std::string_view operation = "GET Manifest";
    const std::string url = fmt::format("{}/ix/v1/dlc/{}/{}?ts={}", _baseUrl, platformName, version, timestamp);
    auto response = co_await _httpClient->SendRequest<std::optional<IxDlcManifestSnapshot>>(HttpMethod::GET, url);
    LogAnswer(operation, response);
    // A 304 only says that nothing has changed, so it is not logged as an error.
    if (!response.Success && response.StatusCode != HttpStatus::NotModified) {
        LogFailure(operation, response);
    }
    co_return std::move(response.Data);
}

} // namespace kelmora
