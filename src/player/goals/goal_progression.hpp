#pragma once

#include "player/goals/goal.hpp"

namespace kelmora {

/// One goal's progress for one owner, such as a mission.
class GoalProgression {
public:
    /// An empty one, to be read into.
    GoalProgression() = default;
    /// Logs and stays empty without a goal or an owner, or for a goal of no type.
    GoalProgression(std::optional<kelmora::Goal> goal, std::string parentId, int current);

    bool IsEmpty() const { return !_goal || _goal->Type == GoalType::Default || _parentId.empty(); }
    /// Throws for an empty one.
    const kelmora::Goal& Goal() const { return _goal.value(); }
    const std::string& ParentId() const { return _parentId; }
    int Current() const { return _current; }
    bool IsGoalCompleted() const { return _goal && _current >= _goal->Target; }

    /// Only ever forwards, and never past the target.
    void UpdateProgress(int value);

private:
    std::optional<kelmora::Goal> _goal;
    std::string _parentId;
    int _current = 0;
    KELMORA_MEMBERS(GoalProgression, Named("Goal", _goal), Named("ParentId", _parentId), Named("Current", _current),
                    Computed("IsGoalCompleted", IsGoalCompleted()))
};

using GoalProgressions = std::vector<std::shared_ptr<GoalProgression>>;

} // namespace kelmora
