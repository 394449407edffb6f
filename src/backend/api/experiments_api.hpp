#pragma once

#include "backend/api/vantoro_api.hpp"
#include "backend/experiments/experiment_service.hpp"
#include "frame/core/task_result.hpp"

namespace kelmora {

class IExperimentsApi {
public:
    virtual ~IExperimentsApi() = default;

    /// The experiments of those sets that are on for this client.
    virtual Task<TaskResult<std::vector<Experiment>>> Get(std::vector<std::string> experimentIds) = 0;
};

} // namespace kelmora
