/*
 * Declares the experiments request, whose result is unsuccessful when the answer holds no list.
 */
#pragma once

#include "backend/api/experiments_api.hpp"
#include "backend/api/impl/sub_api.hpp"

namespace kelmora {

class ExperimentsApi final : public IExperimentsApi, public SubApi {
public:
    using SubApi::SubApi;

    Task<TaskResult<std::vector<Experiment>>> Get(std::vector<std::string> experimentIds) override;
};

} // namespace kelmora
