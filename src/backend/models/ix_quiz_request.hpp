#pragma once

#include "engine/json/json.hpp"
#include "quiz/model/ix_quiz_category.hpp"

namespace kelmora {

enum class IxQuizState { Testing, Published };
BOOST_DESCRIBE_ENUM(IxQuizState, Testing, Published)

struct IxQuizRequest {
    IxQuizCategory Category = IxQuizCategory::None;
    int Amount = 1;
    std::optional<std::string> UserId;
    /// The ids of the quizzes that the player holds already.
    std::vector<std::string> Exclude;
    IxQuizState QuizState = IxQuizState::Published;
    KELMORA_MEMBERS(IxQuizRequest, Category, Amount, UserId, Exclude, QuizState)
};

} // namespace kelmora
