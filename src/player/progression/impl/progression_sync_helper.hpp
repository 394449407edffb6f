#pragma once

#include "engine/tasks/task.hpp"
#include "frame/core/task_result.hpp"
#include "player/progression/user_progression.hpp"

namespace kelmora {

/// Exchanges the record with the backend. Play does not use it: the game works from the local file alone.
class ProgressionSyncHelper final : public Object {
public:
    static void SetForceSyncToServer(bool force);

    Task<TaskResult<std::shared_ptr<UserProgression>>> SyncFromServer();
    /// The area and the missions.
    Task<> SyncToServer(std::shared_ptr<UserProgression> progression);
    /// Gives the backend's values of the stats that it knows.
    Task<TaskResult<OrderedMap<StatsType, int>>> SyncStatsToServer(const UserProgression& progression);
    bool ShouldSyncStatsToServer() const;

private:
    int _lastStatsSync = UnixTime::Seconds();
};

} // namespace kelmora
