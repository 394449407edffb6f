/*
 * Declares the mission service, which mirrors the record's active missions and lets every change
 * go through the record first.
 */
#pragma once

#include "player/missions/mission_service.hpp"
#include "player/progression/user_progression.hpp"

namespace kelmora {

class MissionService final : public IMissionService, public Object {
public:
    void Initialise() override;
    void StartMission(const std::string& id, const std::string& description, const MissionDeadline& deadline,
                      const std::vector<Goal>& goals) override;
    void EndMission(std::shared_ptr<MissionData> mission) override;
    void ClaimReward(std::shared_ptr<MissionData> mission, std::shared_ptr<RewardBundle> rewardBundle) override;
    // Returns a copy of the list but shares the missions in it, so changes to a mission are seen
    // by all holders.
    Missions GetActiveMissions() const override { return _activeMissions; }
    Task<MissionProgression> GetMissionProgression(std::shared_ptr<MissionData> mission) override;

private:
    void OnProgressionUpdated(const std::shared_ptr<UserProgression>& progression);
    // Takes the goal by value, as the coroutine outlives the call that starts it.
    Task<> OnGoalCompleted(std::shared_ptr<GoalProgression> goal);

    /// As of the record's last update.
    Missions _activeMissions;
};

} // namespace kelmora
