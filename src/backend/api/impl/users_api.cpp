/*
 * Talks to the backend about the player's profile and progression. Each method builds its address
 * from `_baseUrl`, waits for the shared client, logs the status and turns the answer into a
 * result, keeping nothing between calls. They differ in what counts as success: some go by the
 * status, others by whether the body held data.
 */
#include "backend/api/impl/users_api.hpp"

namespace kelmora {

Task<TaskResult<std::shared_ptr<IxUserProfile>>> UsersApi::RegisterUser(std::string deviceId) {
    const std::string url = _baseUrl + "/ix/v1/users/" + deviceId + "/create";
    const auto response = co_await _httpClient->SendRequest<std::shared_ptr<IxUserProfile>>(HttpMethod::POST, url);
    LogAnswer("POST RegisterUser", response);
    // Success hangs on the profile, not on the status: `Data` stays null after a failure and also
    // for a 200 with an empty body, so both come back as unsuccessful.
    co_return {response.Data, response.Data != nullptr, response.ErrorMessage};
}

Task<TaskResult<std::shared_ptr<IxUserProfile>>> UsersApi::Save(IxUserProfile profile) {
    const auto response = co_await _httpClient->SendRequest<std::shared_ptr<IxUserProfile>>(
        HttpMethod::PUT, _baseUrl + "/ix/v1/users", Json::Write(profile));
    LogAnswer("PUT SaveUser", response);
    // Goes by the status, so a 2xx answer without a body is successful and its profile is null.
    co_return {response.Data, response.Success, response.ErrorMessage};
}

Task<TaskResult<std::shared_ptr<IxProgressionSnapshot>>> UsersApi::GetProgression() {
    const auto response = co_await _httpClient->SendRequest<std::shared_ptr<IxProgressionSnapshot>>(
        HttpMethod::GET, _baseUrl + "/ix/v1/progression");
    LogAnswer("GET Progression", response);
    // Gives an unknown user a message of its own in place of the reason phrase.
    if (response.StatusCode == HttpStatus::NotFound) {
        co_return {.Message = "User not found"};
    }
    co_return {response.Data, response.Success, response.ErrorMessage};
}

Task<bool> UsersApi::SaveProgression(IxProgressionRequest progression) {
    const auto response =
        co_await _httpClient->SendRequest(HttpMethod::POST, _baseUrl + "/ix/v1/progression", Json::Write(progression));
    LogAnswer("POST SaveProgression", response);
    co_return response.Success;
}

Task<TaskResult<OrderedMap<StatsType, int>>> UsersApi::SaveProgressionStats(IxProgressionStatsRequest progression) {
    // The optional tells an empty map, which is a success without stats, from no body at all,
    // which is not.
    const auto response = co_await _httpClient->SendRequest<std::optional<OrderedMap<IxStatsType, int>>>(
        HttpMethod::PATCH, _baseUrl + "/ix/v1/progression/stats", Json::Write(progression));
    LogAnswer("PATCH SaveProgressionStats", response);
    if (!response.Data) {
        co_return {.Message = response.ErrorMessage};
    }
    OrderedMap<StatsType, int> stats;
    for (const auto& [type, value] : *response.Data) {
        // Converts by number, so `IxStatsType` and `StatsType` must keep the same values for the
        // same stats.
        stats[static_cast<StatsType>(type)] = value;
    }
    co_return {std::move(stats), true, response.ErrorMessage};
}

Task<bool> UsersApi::ResetProgression() {
    const auto response = co_await _httpClient->SendRequest(HttpMethod::POST, _baseUrl + "/ix/v1/progression/reset");
    LogAnswer("POST ResetProgression", response);
    co_return response.Success;
}

} // namespace kelmora
