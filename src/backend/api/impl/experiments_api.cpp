#include "backend/api/impl/experiments_api.hpp"

namespace kelmora {

Task<TaskResult<std::vector<Experiment>>> ExperimentsApi::Get(std::vector<std::string> experimentIds) {
    const ExperimentsRequest body{std::move(experimentIds)};
    auto response = co_await _httpClient->SendRequest<std::optional<std::vector<Experiment>>>(
        HttpMethod::POST, _baseUrl + "/v3/experiments", Json::Write(body));
    LogAnswer("POST Experiments", response);
    if (!response.Data) {
        co_return {.Message = response.ErrorMessage};
    }
    // One is known by its id together with its key, by which the code asks for it.
    LogRepeatedIds("POST Experiments", DropRepeatedIds(*response.Data, [](const Experiment& experiment) {
                       return std::pair(experiment.ExperimentId, experiment.SourceCodeKey);
                   }));
    co_return {.Content = std::move(*response.Data), .IsSuccessful = true};
}

} // namespace kelmora
