#pragma once

#include "engine/tasks/task.hpp"
#include "player/goals/goal_progression.hpp"
#include "player/missions/mission_data.hpp"
#include "player/missions/mission_deadline.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

struct MissionProgression {
    /// False for a mission without goals.
    bool AllComplete = false;
    GoalProgressions Goals;
};

/// Missions are sets of goals with a deadline. They live in the progression record, and their goals in the goal files.
class IMissionService {
public:
    using Missions = std::vector<std::shared_ptr<MissionData>>;

    virtual ~IMissionService() = default;

    virtual void Initialise() = 0;
    /// Replaces a running mission of that id, whose goals keep their progress.
    virtual void StartMission(const std::string& id, const std::string& description, const MissionDeadline& deadline,
                              const std::vector<Goal>& goals) = 0;
    /// Deletes its goals too.
    virtual void EndMission(std::shared_ptr<MissionData> mission) = 0;
    /// Always pays: it is for the caller to check that the reward is due.
    virtual void ClaimReward(std::shared_ptr<MissionData> mission, std::shared_ptr<RewardBundle> rewardBundle) = 0;
    /// The record's own missions, in a list that is safe to walk while they change.
    virtual Missions GetActiveMissions() const = 0;
    virtual Task<MissionProgression> GetMissionProgression(std::shared_ptr<MissionData> mission) = 0;

    /// Called after every update of the record. A single slot: whoever sets it replaces the one before.
    std::function<void(const Missions&)> OnActiveMissionsChanged;
};

} // namespace kelmora
