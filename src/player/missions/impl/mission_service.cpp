/*
 * Runs missions on top of the progression record and the goal service. Starting, ending, claiming
 * and completing all change the record through one helper, and the record's update signal then
 * refreshes the local list and tells the listener. Goals are tied to a mission by its id; when one
 * completes, the mission's other goals are read to see whether the whole mission is done.
 */
#include "player/missions/impl/mission_service.hpp"

#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "player/goals/goal_service.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

namespace {

/// Takes the mission of that id out of the record, and puts the replacement, if any, at the end.
void ReplaceInRecord(const std::string& id, std::shared_ptr<MissionData> replacement) {
    const auto service = Services::Get<IProgressionService>();
    const std::shared_ptr<UserProgression> progression = service->Get();
    // A reference, so the edits below land in the record itself and not in a copy.
    IMissionService::Missions& active = Require(progression).MissionInfo.Active;
    // An id that is not in the record is no error; the replacement is then simply added.
    if (const auto old = std::ranges::find(active, id, &MissionData::Id); old != active.end()) {
        active.erase(old);
    }
    if (replacement) {
        active.push_back(std::move(replacement));
    }
    service->Update(progression);
}

} // namespace

void MissionService::Initialise() {
    Services::Get<IGoalService>()->GoalCompleted = [self = Ref(this)](std::shared_ptr<GoalProgression> goal) {
        if (self) {
            self->OnGoalCompleted(std::move(goal));
        }
    };
    const auto progression = Services::Get<IProgressionService>();
    progression->Updated.Add(this, &MissionService::OnProgressionUpdated);
    // The signal covers only later updates, so the stored missions are read in once by hand.
    OnProgressionUpdated(progression->Get());
}

void MissionService::StartMission(const std::string& id, const std::string& description,
                                  const MissionDeadline& deadline, const std::vector<Goal>& goals) {
    ReplaceInRecord(id, MissionData::ActivateMission(id, description, deadline));
    for (const Goal& goal : goals) {
        // The mission's id is registered as the goals' parent, which is how their progress and
        // their removal find them.
        Services::Get<IGoalService>()->RegisterGoal(goal, id);
    }
}

void MissionService::EndMission(std::shared_ptr<MissionData> mission) {
    // Changes the shared object, so others that still hold this mission can see that it has ended.
    Require(mission).Deactivate();
    ReplaceInRecord(mission->Id, nullptr);
    Services::Get<IGoalService>()->UnregisterGoals(mission->Id);
}

void MissionService::ClaimReward(std::shared_ptr<MissionData> mission, std::shared_ptr<RewardBundle> rewardBundle) {
    Require(mission).Claim();
    // The claim is recorded before the reward is processed. The mission also moves to the end of
    // the list.
    ReplaceInRecord(mission->Id, mission);
    Services::Get<IRewardService>()->ProcessReward(std::move(rewardBundle), true, true);
}

Task<MissionProgression> MissionService::GetMissionProgression(std::shared_ptr<MissionData> mission) {
    const GoalProgressions goals = co_await Services::Get<IGoalService>()->GetGoalProgressByParent(Require(mission).Id);
    // The test for emptiness is needed because all_of is true for an empty list.
    co_return {.AllComplete = !goals.empty() && std::ranges::all_of(goals, &GoalProgression::IsGoalCompleted),
               .Goals = goals};
}

void MissionService::OnProgressionUpdated(const std::shared_ptr<UserProgression>& progression) {
    _activeMissions = Require(progression).MissionInfo.Active;
    // Calls a copy of the slot, so a handler may replace the slot while it runs. The list is
    // passed as a copy too, since a handler may start or end missions and so change the member.
    if (const auto onChanged = OnActiveMissionsChanged) {
        onChanged(GetActiveMissions());
    }
}

Task<> MissionService::OnGoalCompleted(std::shared_ptr<GoalProgression> goal) {
    // A goal whose parent is not an active mission is ignored.
    const auto found = std::ranges::find(_activeMissions, goal->ParentId(), &MissionData::Id);
    if (found == _activeMissions.end()) {
        co_return;
    }
    // Copied out of the list, because an update during the wait below can replace the list and
    // leave the iterator dangling.
    const std::shared_ptr<MissionData> mission = *found;
    // The handler in Initialise drops the task, so errors are logged here rather than left to a
    // caller.
    try {
        // The check after the wait compares pointers, not ids: a mission restarted under the same
        // id is a different object and does not count.
        const MissionProgression progression = co_await GetMissionProgression(mission);
        // One that has ended meanwhile must not be stored again.
        if (progression.AllComplete && std::ranges::count(_activeMissions, mission) > 0) {
            mission->Complete();
            ReplaceInRecord(mission->Id, mission);
        }
    } catch (const std::exception& error) {
        Logger().Error("Unable to complete goal: {}", error.what());
    }
}

} // namespace kelmora
