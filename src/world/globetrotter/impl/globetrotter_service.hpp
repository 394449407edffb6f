#pragma once

#include "player/progression/stats_type.hpp"
#include "world/globetrotter/globetrotter_service.hpp"

namespace kelmora {

/// Keeps no event: each request starts from the storage and the backend again, and writes nothing back.
class GlobetrotterService final : public IGlobetrotterService, public Object {
public:
    GlobetrotterService();

    void Initialise() override;
    Task<std::shared_ptr<IxCoExplorerEvent>> GetGlobetrotterEvent() override;
    Task<> StartGlobetrotterEvent(std::string eventId) override;
    const std::vector<std::shared_ptr<RewardBundle>>& GetRewards() const override { return _rewards; }
    void DeleteEvent(const std::string& id) override;

private:
    void OnStatsChanged(StatsChangeInfo change);

    const std::vector<std::shared_ptr<RewardBundle>> _rewards;
    int _lastCoins = 0;
};

} // namespace kelmora
