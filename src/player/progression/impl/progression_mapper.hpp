#pragma once

#include "backend/models/progression_models.hpp"
#include "player/progression/user_progression.hpp"

namespace kelmora {

/// Between the record and the backend's models. Tile bonuses and the mini-game's progress stay on the device.
namespace ProgressionMapper {

IxProgressionRequest Map(const UserProgression& progression);
IxUserAreaInfo GetAreaInfo(const UserAreaInfo& info);
IxUserMissionInfo GetMissionInfo(const UserMissionInfo& info);
IxMissionData GetMissionData(const MissionData& data);

/// Stats that the backend has no name for pass under their numbers.
IxProgressionStatsRequest MapStats(const UserProgression& progression);
IxProgressionStats GetProgressionStats(const ProgressionStats& stats);

std::shared_ptr<UserProgression> Map(const IxProgressionSnapshot& snapshot);

} // namespace ProgressionMapper

} // namespace kelmora
