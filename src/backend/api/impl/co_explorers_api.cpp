/*
 * Fetches the current group and single events from the backend and posts progress counts, through
 * the HTTP client, and logs the status of what came back.
 */
#include "backend/api/impl/co_explorers_api.hpp"

namespace kelmora {

Task<std::shared_ptr<IxCoExplorer>> CoExplorersApi::GetCurrentExplorerGroup() {
    const auto response = co_await _httpClient->SendRequest<std::shared_ptr<IxCoExplorer>>(
        HttpMethod::GET, _baseUrl + "/ix/v1/co-explorers/current");
    LogAnswer("GET CurrentExplorerGroup()", response);
    co_return response.Data;
}

Task<GetExplorerEventResult> CoExplorersApi::GetExplorerEvent(std::string eventId) {
    // The id becomes part of the URL, so one that would lead out of the events folder ends here,
    // without a request.
    const std::optional<std::string> escapedId = EscapePath(eventId);
    if (!escapedId) {
        co_return {};
    }
    const auto response = co_await _httpClient->SendRequest<std::shared_ptr<IxCoExplorerEvent>>(
        HttpMethod::GET, _baseUrl + "/ix/v1/co-explorers/events/" + *escapedId);
    LogAnswer(fmt::format("GET ExplorerEvent[{}]", eventId), response);
    // Only a 404 means that the event is over; after a 500, say, IsExpired is false, so a passing
    // failure isn't taken for an end.
    co_return {.IsExpired = response.StatusCode == HttpStatus::NotFound, .Event = response.Data};
}

Task<bool> CoExplorersApi::IncrementExplorerProgress(std::vector<IxCoExplorerIncrement> body, std::stop_token token) {
    const std::string url = _baseUrl + "/ix/v1/co-explorers/increment-counts";
    const auto response = co_await _httpClient->SendRequest(HttpMethod::POST, url, Json::Write(body), token);
    LogAnswer("POST IncrementExplorerProgress", response);
    co_return response.Success;
}

} // namespace kelmora
