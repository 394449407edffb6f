/*
 * Describes a goal as plain data that converts to and from JSON.
 */
#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

// The names are part of the stored progress files' names, so renaming one leaves its saved
// progress unfound.
enum class GoalType {
    Default,
    LapsCompleted,
    CoinsCollected,
    UpgradesPurchased,
    AreasCompleted,
    QuizAnsweredCorrectly,
    TravelsCompleted
};
BOOST_DESCRIBE_ENUM(GoalType, Default, LapsCompleted, CoinsCollected, UpgradesPurchased, AreasCompleted,
                    QuizAnsweredCorrectly, TravelsCompleted)

struct Goal {
    /// "{0}" in it stands for the target.
    std::string Description;
    int Target = 0;
    GoalType Type = GoalType::Default;
    KELMORA_MEMBERS(Goal, Description, Target, Type)
};

} // namespace kelmora
