#pragma once

#include "engine/tasks/task.hpp"
#include "player/goals/goal_progression.hpp"

#include <functional>

namespace kelmora {

/// Counters, each in a file of its own, that the rest of the game advances. Changes run on their own, in order.
class IGoalService {
public:
    virtual ~IGoalService() = default;

    /// Starts the goal at 0 for that owner, unless it is there already.
    virtual void RegisterGoal(const Goal& goal, const std::string& parentId) = 0;
    virtual void UnregisterGoals(const std::string& parentId) = 0;
    /// Advances every unfinished goal of the type.
    virtual void UpdateGoalProgress(GoalType goalType, int progress) = 0;
    /// Null when the owner has no such goal.
    virtual Task<std::shared_ptr<GoalProgression>> GetGoalProgress(Goal goal, std::string parentId) = 0;
    virtual void CompleteGoalProgress(GoalType goalType) = 0;
    virtual Task<GoalProgressions> GetGoalProgressByParent(std::string parentId) = 0;
    /// Brings each of the owner's goals to its target, saves it and tells `GoalCompleted` of it.
    virtual Task<> CompleteGoalProgressByParent(std::string parentId) = 0;

    /// A single slot: whoever sets it replaces the one before.
    std::function<void(std::shared_ptr<GoalProgression>)> GoalCompleted;
};

} // namespace kelmora
