/*
 * Fetches this client's experiments, keeps them and reports the tracked ones to analytics.
 * `UpdateExperiments` empties the state, asks the backend and passes a good answer to `Accept`,
 * which stores it and calls `AddToAnalytics`. A failure leaves the list empty and the flag false.
 */
#include "backend/experiments/impl/experiments_service.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "backend/api/experiments_api.hpp"
#include "backend/experiments/impl/experiment_ids.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

// The key must match exactly. False for every key until a fetch has succeeded.
bool ExperimentsService::IsActive(std::string_view sourceCodeKey) const {
    return std::ranges::count(_activeExperiments, sourceCodeKey, &Experiment::SourceCodeKey) > 0;
}

std::vector<Experiment> ExperimentsService::GetTrackingExperiments() const {
    std::vector<Experiment> tracked = _activeExperiments;
    // Works on a copy, so the active list stays whole. Both the group and the key are needed to
    // track an experiment.
    std::erase_if(tracked,
                  [](const Experiment& experiment) { return !experiment.TrackingGroup || !experiment.TrackingKey; });
    return tracked;
}

Task<> ExperimentsService::UpdateExperiments() {
    _activeExperiments.clear();
    _isExperimentsUpdated = false;
    // An answer that can't be parsed throws out of the await; catching it here lets this task
    // complete all the same.
    try {
        auto result = co_await Services::Get<IVantoroApi>()->Experiments().Get(ExperimentIDs::ExperimentsToFetch());
        if (result.IsSuccessful) {
            Accept(std::move(result.Content));
        } else {
            Logger().Error("Failed to fetch experiments: {}", result.Message);
        }
    } catch (const std::exception& error) {
        Logger().Error("ExperimentsService FAILED", error);
    }
}

void ExperimentsService::Accept(std::vector<Experiment> experiments) {
    for (const Experiment& experiment : experiments) {
        Logger().Info("{} Experiment: {} - {}", LogChannel::Experiments, experiment.ExperimentId,
                      experiment.SourceCodeKey);
    }
    if (experiments.empty()) {
        Logger().Info("{} No active experiments", LogChannel::Experiments);
    }
    // Stored before `AddToAnalytics`, which reads the member, and after the logging, since the
    // move empties the parameter.
    _activeExperiments = std::move(experiments);
    _isExperimentsUpdated = true;
    AddToAnalytics();
}

void ExperimentsService::AddToAnalytics() const {
    for (const Experiment& experiment : GetTrackingExperiments()) {
        // Groups count from 0 and parameters from 1, so group 0 becomes "experiment1". Widening
        // first keeps the addition from overflowing at the largest int.
        const std::string key = fmt::format("experiment{}", int64_t{*experiment.TrackingGroup} + 1);
        Services::Get<IAnalyticsService>()->SetPermanentParameter(key, *experiment.TrackingKey);
    }
}

} // namespace kelmora
