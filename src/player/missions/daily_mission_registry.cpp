/*
 * Looks missions up by id with a linear search over the chain, on which the other lookups build.
 */
#include "player/missions/daily_mission_registry.hpp"

namespace kelmora {

// In a chain of 7, index 6 gives min(7, 6) = 6, the last day again; an unknown id gives -1 + 1 =
// 0.
DailyMissionRegistry::Definition DailyMissionRegistry::GetNextMission(std::string_view currentId) const {
    const int last = static_cast<int>(_missions.size()) - 1;
    return _missions.at(std::min(GetCurrentMissionIndex(currentId) + 1, last));
}

int DailyMissionRegistry::GetCurrentMissionIndex(std::string_view currentId) const {
    const auto found = std::ranges::find(_missions, currentId, &MissionDataAsset::Id);
    return found == _missions.end() ? -1 : static_cast<int>(found - _missions.begin());
}

DailyMissionRegistry::Definition DailyMissionRegistry::GetMissionById(std::string_view id) const {
    const int index = GetCurrentMissionIndex(id);
    return index < 0 ? nullptr : _missions[index];
}

// Filters a copy of the chain, so unknown ids are ignored and a repeated id yields its mission
// once.
std::vector<DailyMissionRegistry::Definition>
DailyMissionRegistry::GetMissionsByIds(const std::vector<std::string>& ids) const {
    std::vector<Definition> found = _missions;
    std::erase_if(found, [&](const Definition& mission) { return std::ranges::count(ids, mission->Id) == 0; });
    return found;
}

} // namespace kelmora
