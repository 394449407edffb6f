/*
 * Holds the experiments of the last successful fetch and answers queries from memory, without a
 * request.
 */
#pragma once

#include "backend/experiments/experiment_service.hpp"

namespace kelmora {

class ExperimentsService final : public IExperimentService, public Object {
public:
    // Refers to the live list, which `UpdateExperiments` clears and refills, so copy it to keep it
    // across a wait.
    const std::vector<Experiment>& ActiveExperiments() const override { return _activeExperiments; }
    bool IsExperimentsUpdated() const override { return _isExperimentsUpdated; }
    bool IsActive(std::string_view sourceCodeKey) const override;
    std::vector<Experiment> GetTrackingExperiments() const override;
    Task<> UpdateExperiments() override;

private:
    void Accept(std::vector<Experiment> experiments);
    void AddToAnalytics() const;

    std::vector<Experiment> _activeExperiments;
    // Tells a successful fetch that brought no experiments from one that failed or is still under
    // way.
    bool _isExperimentsUpdated = false;
};

} // namespace kelmora
