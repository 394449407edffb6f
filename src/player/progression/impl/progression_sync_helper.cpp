/*
 * Moves progression between the game and the backend: it fetches a snapshot and maps it to a
 * record, or maps a record and sends it or its stats. The force flag lives in the settings, so it
 * can outlast a run, while the time of the last stats upload is held by this object.
 */
#include "player/progression/impl/progression_sync_helper.hpp"

#include "backend/api/users_api.hpp"
#include "backend/api/vantoro_api.hpp"
#include "engine/core/strings.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/progression/impl/progression_mapper.hpp"

namespace kelmora {

namespace {

constexpr int STATS_SYNC_INTERVAL = 30;

} // namespace

void ProgressionSyncHelper::SetForceSyncToServer(bool force) {
    Settings().SetInt(Constants::SettingsKeys::ForceSyncToServer, force ? 1 : 0);
}

Task<TaskResult<std::shared_ptr<UserProgression>>> ProgressionSyncHelper::SyncFromServer() {
    const auto answer = co_await Services::Get<IVantoroApi>()->Users().GetProgression();
    if (!answer.IsSuccessful) {
        co_return {.Message = answer.Message};
    }
    // An answer without content counts as unsuccessful, so a caller that sees success can use the
    // content.
    if (!answer.Content) {
        co_return {};
    }
    co_return {.Content = ProgressionMapper::Map(*answer.Content), .IsSuccessful = true};
}

Task<> ProgressionSyncHelper::SyncToServer(std::shared_ptr<UserProgression> progression) {
    SetForceSyncToServer(false);
    const IxProgressionRequest request = ProgressionMapper::Map(Require(progression));
    const bool result = co_await Services::Get<IVantoroApi>()->Users().SaveProgression(request);
    Logger().Info("{} Synced to server with result: {}", LogChannel::Progression, BoolText(result));
}

Task<TaskResult<OrderedMap<StatsType, int>>>
ProgressionSyncHelper::SyncStatsToServer(const UserProgression& progression) {
    // Noted when the upload starts, whatever its outcome, so the interval runs from one attempt to
    // the next.
    _lastStatsSync = UnixTime::Seconds();
    return Services::Get<IVantoroApi>()->Users().SaveProgressionStats(ProgressionMapper::MapStats(progression));
}

bool ProgressionSyncHelper::ShouldSyncStatsToServer() const {
    const bool isForced = Settings().GetInt(Constants::SettingsKeys::ForceSyncToServer) == 1;
    // The flag overrides the wait. Otherwise 30 seconds after the last upload is too soon, and 31
    // is enough.
    return isForced || UnixTime::Seconds() - _lastStatsSync > STATS_SYNC_INTERVAL;
}

} // namespace kelmora
