#pragma once

#include "frame/services/service_handlers.hpp"
#include "player/progression/impl/progression_storage.hpp"
#include "player/progression/impl/progression_sync_helper.hpp"
#include "player/progression/progression_service.hpp"

#include <map>

namespace kelmora {

class ProgressionService final : public IProgressionService, public IApplicationQuitHandler, public Object {
public:
    explicit ProgressionService(std::shared_ptr<IProgressionStorage> storage) : _storage(std::move(storage)) {}

    Task<> Initialize(std::optional<std::string> userId) override;
    std::shared_ptr<UserProgression> Get() override;
    void Update(std::shared_ptr<UserProgression> progression) override;
    void Save() override;
    void StopSaving() override { _isSaving = false; }
    void EnterStandIn(UserAreaInfo area, int tileIndex) override;
    float GetLevelProgress() override;
    Task<> SyncFromServer() override;
    void OnApplicationQuit() override;

    /// Uploading is switched off, so neither sends anything; the second forgets the deltas as an upload would.
    Task<> SyncToServerAndUpdateChanges();
    Task<> SyncStatsToServerAndUpdateChanges();

private:
    std::vector<StatsType> ChangedStats(const UserProgression& progression) const;
    void UpdateCache();
    /// The record with the place that its file keeps.
    UserProgression WithPlaceOnDisk() const;

    std::shared_ptr<UserProgression> _progression;
    std::shared_ptr<IProgressionStorage> _storage;
    /// The values as of the last update. It starts empty, so the first update reports every stat.
    std::map<StatsType, int> _cache;
    int _lastUpdate = UnixTime::Seconds();
    ProgressionSyncHelper _syncHelper;
    bool _isSaving = true;

    /// The place that the file keeps while the player has not played in the one that stands in for it.
    struct Place {
        UserAreaInfo Area;
        std::optional<ProgressionStats> Tile;
    };
    std::optional<Place> _placeOnDisk;
    /// The stand-in as it was entered, to tell whether the player has played there.
    std::string _standIn;
};

} // namespace kelmora
