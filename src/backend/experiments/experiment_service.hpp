#pragma once

#include "engine/json/json.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

struct Experiment {
    std::string ExperimentId;
    /// By which the code asks for it.
    std::string SourceCodeKey;
    /// What analytics is told of this client's assignment, and in which slot; no slot when it is not tracked.
    std::optional<std::string> TrackingKey;
    std::optional<int> TrackingGroup;
    KELMORA_MEMBERS(Experiment, Named("experimentId", ExperimentId), Named("sourceCodeKey", SourceCodeKey),
                    Named("trackingKey", TrackingKey), Named("trackingGroup", TrackingGroup))
};

struct ExperimentsRequest {
    std::vector<std::string> ExperimentIds;
    KELMORA_MEMBERS(ExperimentsRequest, Named("experimentIds", ExperimentIds))
};

/// The experiments that the backend has put this client in, fetched at each start.
class IExperimentService {
public:
    virtual ~IExperimentService() = default;

    virtual const std::vector<Experiment>& ActiveExperiments() const = 0;
    virtual bool IsExperimentsUpdated() const = 0;
    virtual bool IsActive(std::string_view sourceCodeKey) const = 0;
    virtual std::vector<Experiment> GetTrackingExperiments() const = 0;
    /// Completes whether or not the fetch succeeds.
    virtual Task<> UpdateExperiments() = 0;
};

} // namespace kelmora
