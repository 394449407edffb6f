/*
 * Runs requests about goals against the storage, holding one turn for the whole of a load, change
 * and save. The void methods start a task and return at once, so their caller can't wait for the
 * result. `GoalCompleted` is raised after the goal is saved and while the turn is still held, so
 * an operation that a handler starts has to wait for the current one to end.
 */
#include "player/goals/impl/goal_service.hpp"

namespace kelmora {

void GoalService::RegisterGoal(const Goal& goal, const std::string& parentId) {
    if (!parentId.empty()) {
        Create(std::make_shared<GoalProgression>(goal, parentId, 0));
    }
}

void GoalService::UpdateGoalProgress(GoalType goalType, int progress) {
    if (goalType != GoalType::Default && progress > 0) {
        Advance(goalType, progress);
    }
}

// Both arguments come by value, since the caller's own may be gone while this waits for its turn.
Task<std::shared_ptr<GoalProgression>> GoalService::GetGoalProgress(Goal goal, std::string parentId) {
    const auto turn = co_await _turns.Acquire();
    co_return co_await _storage->GetGoalProgress(goal.Type, parentId);
}

Task<GoalProgressions> GoalService::GetGoalProgressByParent(std::string parentId) {
    const auto turn = co_await _turns.Acquire();
    co_return co_await _storage->GetGoalProgressByParent(parentId);
}

void GoalService::FireEvent(std::shared_ptr<GoalProgression> progression) const {
    // A copy, so that a handler that replaces `GoalCompleted` doesn't destroy the function while
    // it runs.
    if (const auto onCompleted = GoalCompleted) {
        onCompleted(std::move(progression));
    }
}

Task<> GoalService::Create(std::shared_ptr<GoalProgression> progression) {
    const auto turn = co_await _turns.Acquire();
    co_await _storage->CreateGoalProgress(progression);
}

Task<> GoalService::Delete(std::string parentId) {
    const auto turn = co_await _turns.Acquire();
    co_await _storage->DeleteGoalProgressByParent(parentId);
}

Task<> GoalService::Advance(GoalType goalType, int progress) {
    const auto turn = co_await _turns.Acquire();
    const GoalProgressions goals = co_await _storage->GetGoalProgressByType(goalType);
    for (const auto& goal : goals) {
        // With finished goals skipped, the check after the save holds only for the update that
        // completes the goal.
        if (goal->IsGoalCompleted()) {
            continue;
        }
        goal->UpdateProgress(progress);
        co_await _storage->SaveGoalProgress(goal);
        if (goal->IsGoalCompleted()) {
            FireEvent(goal);
        }
    }
}

Task<> GoalService::CompleteGoalProgressByParent(std::string parentId) {
    const auto turn = co_await _turns.Acquire();
    co_await CompleteAll(co_await _storage->GetGoalProgressByParent(parentId));
}

Task<> GoalService::Complete(GoalType goalType) {
    const auto turn = co_await _turns.Acquire();
    co_await CompleteAll(co_await _storage->GetGoalProgressByType(goalType));
}

// Takes no turn itself: its callers hold one, and waiting here for another would never end.
Task<> GoalService::CompleteAll(GoalProgressions goals) {
    for (const auto& goal : goals) {
        // The progress passed is the whole target, not what remains: a goal with target 10 gets 10
        // even at a count of 4.
        goal->UpdateProgress(goal->Goal().Target);
        co_await _storage->SaveGoalProgress(goal);
        FireEvent(goal);
    }
}

} // namespace kelmora
