#pragma once

#include "engine/tasks/async_semaphore.hpp"
#include "player/goals/goal_service.hpp"
#include "player/goals/impl/goal_progression_storage.hpp"

namespace kelmora {

/// Keeps nothing in memory. Its operations take turns, so none loses another's count, and a read sees every change that
/// was asked for before it.
class GoalService final : public IGoalService, public Object {
public:
    explicit GoalService(std::shared_ptr<IGoalProgressionStorage> storage) : _storage(std::move(storage)) {}

    void RegisterGoal(const Goal& goal, const std::string& parentId) override;
    void UnregisterGoals(const std::string& parentId) override { Delete(parentId); }
    void UpdateGoalProgress(GoalType goalType, int progress) override;
    Task<std::shared_ptr<GoalProgression>> GetGoalProgress(Goal goal, std::string parentId) override;
    void CompleteGoalProgress(GoalType goalType) override { Complete(goalType); }
    Task<GoalProgressions> GetGoalProgressByParent(std::string parentId) override;
    Task<> CompleteGoalProgressByParent(std::string parentId) override;

    void FireEvent(std::shared_ptr<GoalProgression> progression) const;

private:
    Task<> Create(std::shared_ptr<GoalProgression> progression);
    Task<> Delete(std::string parentId);
    Task<> Advance(GoalType goalType, int progress);
    Task<> Complete(GoalType goalType);
    Task<> CompleteAll(GoalProgressions goals);

    std::shared_ptr<IGoalProgressionStorage> _storage;
    AsyncSemaphore _turns;
};

} // namespace kelmora
