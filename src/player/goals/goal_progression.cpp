/*
 * Checks a goal's progress when it is made and advances it up to the target.
 */
#include "player/goals/goal_progression.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

GoalProgression::GoalProgression(std::optional<kelmora::Goal> goal, std::string parentId, int current) {
    if (!goal || parentId.empty()) {
        Logger().Error("Missing goal or parentId for GoalProgression.");
    } else if (goal->Type == GoalType::Default) {
        Logger().Error("Cannot create goal of default type.");
    } else {
        _goal = std::move(goal);
        _parentId = std::move(parentId);
        _current = current;
    }
}

void GoalProgression::UpdateProgress(int value) {
    if (value > 0 && !IsGoalCompleted()) {
        // From 8 of 10, a step of 5 gives 10. The saturating add keeps a huge step from
        // overflowing before the cut.
        _current = std::min(SaturatingAdd(_current, value), Goal().Target);
    }
}

} // namespace kelmora
