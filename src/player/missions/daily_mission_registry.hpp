#pragma once

#include "engine/assets/asset.hpp"
#include "player/goals/goal.hpp"
#include "player/missions/mission_deadline.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

/// The definition of one mission.
struct MissionDataAsset final : Asset {
    /// Also names its goals' files, so no id may end in "-" and another id.
    std::string Id;
    /// The day's label.
    std::string Description;
    MissionDeadline Deadline;
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    /// At most one of each type.
    std::vector<Goal> Goals;
    KELMORA_MEMBERS(MissionDataAsset, Id, Description, Deadline, RewardBundle, Goals)
};

/// The chain of daily missions, day 1 first. It must not be empty.
class DailyMissionRegistry final : public Asset {
public:
    using Definition = std::shared_ptr<MissionDataAsset>;

    Definition GetFirstMission() const { return _missions.at(0); }
    const std::vector<Definition>& GetMissions() const { return _missions; }
    /// The last day repeats, and an unknown id leads to day 1.
    Definition GetNextMission(std::string_view currentId) const;
    /// -1 for an unknown id.
    int GetCurrentMissionIndex(std::string_view currentId) const;
    /// Null for an unknown id.
    Definition GetMissionById(std::string_view id) const;
    /// In the chain's order.
    std::vector<Definition> GetMissionsByIds(const std::vector<std::string>& ids) const;

private:
    std::vector<Definition> _missions;
    KELMORA_MEMBERS(DailyMissionRegistry, _missions)
};

} // namespace kelmora
