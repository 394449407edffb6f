/*
 * Builds the sub-APIs around one HTTP client and hands them out. Because they share that client, a
 * token set here once reaches them all. The sub-APIs get their addresses at construction, and
 * those don't change afterwards.
 */
#include "backend/api/impl/vantoro_api.hpp"

#include "backend/api/impl/analytics_api.hpp"
#include "backend/api/impl/areas_api.hpp"
#include "backend/api/impl/co_explorers_api.hpp"
#include "backend/api/impl/common_api.hpp"
#include "backend/api/impl/dlcs_api.hpp"
#include "backend/api/impl/experiments_api.hpp"
#include "backend/api/impl/quizzes_api.hpp"
#include "backend/api/impl/store_api.hpp"
#include "backend/api/impl/users_api.hpp"
#include "backend/api/impl/version_api.hpp"

namespace kelmora {

// The sub-APIs are given `_client`, since the parameter `client` is empty once moved from. That
// works because `_client` is declared first in the class and so is initialised first, whatever the
// order written here.
VantoroApi::VantoroApi(std::shared_ptr<IHttpClient> client, const std::string& apiBaseUrl,
                       const std::string& vantoroBaseUrl)
    : _client(std::move(client)),
      _users(std::make_shared<UsersApi>(_client, apiBaseUrl)),
      _quizzes(std::make_shared<QuizzesApi>(_client, apiBaseUrl, vantoroBaseUrl)),
      _coExplorers(std::make_shared<CoExplorersApi>(_client, apiBaseUrl)),
      _areas(std::make_shared<AreasApi>(_client, apiBaseUrl, vantoroBaseUrl)),
      _dlcs(std::make_shared<DlcsApi>(_client, apiBaseUrl)),
      _analytics(std::make_shared<AnalyticsApi>(_client, apiBaseUrl)),
      _experiments(std::make_shared<ExperimentsApi>(_client, apiBaseUrl)),
      _version(std::make_shared<VersionApi>(_client, apiBaseUrl)),
      _common(std::make_shared<CommonApi>(_client, apiBaseUrl)),
      _store(CreateStoreApi(_client, apiBaseUrl)) {}

std::shared_ptr<IStoreApi> VantoroApi::CreateStoreApi(std::shared_ptr<IHttpClient> client, std::string apiBaseUrl) {
    return std::make_shared<StoreApiAndroid>(std::move(client), std::move(apiBaseUrl));
}

// Asks the client and not `_token`, as it is the client that sends the requests.
bool VantoroApi::IsAuthenticated() const {
    return _client->IsAuthenticated();
}

void VantoroApi::SetAuthenticated(const std::string& token) {
    // Kept for `GetToken` only; the requests use the client's.
    _token = token;
    _client->SetAuthenticated(token);
}

} // namespace kelmora
