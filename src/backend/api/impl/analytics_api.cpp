/*
 * Packs a batch of events into one JSON body, sends it with a blocking PUT and returns whether the
 * response succeeded.
 */
#include "backend/api/impl/analytics_api.hpp"

namespace kelmora {

bool AnalyticsApi::Send(std::vector<AnalyticsEvent> events, std::stop_token token) {
    const std::string body = Json::Write(AnalyticEventRequest{std::move(events)});
    const auto response = _httpClient->SendRequestAndWait(HttpMethod::PUT, _baseUrl + "/ix/v2/logs", body, token);
    LogAnswer("PUT Analytics", response);
    return response.Success;
}

} // namespace kelmora
