/*
 * Translates the player's record into the backend's request models and back. On the way out, one
 * Map carries area, missions and version, while MapStats carries the stats in a request of their
 * own. On the way in, the other Map builds a new record from a snapshot that holds them all.
 */
#include "player/progression/impl/progression_mapper.hpp"

namespace kelmora {

IxProgressionRequest ProgressionMapper::Map(const UserProgression& progression) {
    return {GetAreaInfo(progression.AreaInfo), GetMissionInfo(progression.MissionInfo), progression.Version};
}

IxUserAreaInfo ProgressionMapper::GetAreaInfo(const UserAreaInfo& info) {
    return {info.Id, info.UnlockedUpgrades, info.CompletedAreas};
}

IxUserMissionInfo ProgressionMapper::GetMissionInfo(const UserMissionInfo& info) {
    IxUserMissionInfo mapped;
    for (const auto& mission : info.Active) {
        // Each entry is dereferenced, so `Active` must hold no null; loading from disk erases
        // them.
        mapped.Active.push_back(GetMissionData(*mission));
    }
    return mapped;
}

IxMissionData ProgressionMapper::GetMissionData(const MissionData& data) {
    // Filled by position, so the order here must follow the order of the model's fields.
    return {data.Id, data.Description, data.UtcExpirationTime, data.Claimed, data.IsActive, data.IsCompleted};
}

IxProgressionStatsRequest ProgressionMapper::MapStats(const UserProgression& progression) {
    IxProgressionStatsRequest request;
    for (const auto& [type, stats] : progression.Stats()) {
        // The cast keeps the number, so both enums must give a stat the same one.
        request.Stats[static_cast<IxStatsType>(type)] = GetProgressionStats(stats);
    }
    return request;
}

IxProgressionStats ProgressionMapper::GetProgressionStats(const ProgressionStats& stats) {
    return {stats.Value(), stats.Delta()};
}

std::shared_ptr<UserProgression> ProgressionMapper::Map(const IxProgressionSnapshot& snapshot) {
    auto progression = std::make_shared<UserProgression>(snapshot.UserId);
    for (const auto& [type, value] : snapshot.Stats) {
        progression->Set(static_cast<StatsType>(type), value);
    }
    // Only these three are filled; tile bonuses stay as a new record has them.
    progression->AreaInfo.Id = snapshot.AreaInfo.Id;
    progression->AreaInfo.UnlockedUpgrades = snapshot.AreaInfo.UnlockedUpgrades;
    progression->AreaInfo.CompletedAreas = snapshot.AreaInfo.CompletedAreas;
    for (const IxProgressionMissionData& data : snapshot.MissionInfo.Active) {
        progression->MissionInfo.Active.push_back(std::make_shared<MissionData>(
            data.Id, data.Description, data.UtcExpirationTime, data.Claimed, data.IsActive, data.IsCompleted));
    }
    progression->Version = snapshot.Version;
    return progression;
}

} // namespace kelmora
