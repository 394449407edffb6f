#pragma once

#include "player/scores/player_score.hpp"
#include "quiz/model/ix_quiz_answer.hpp"
#include "quiz/model/ix_quiz_category.hpp"
#include "quiz/model/ix_quiz_question.hpp"

namespace kelmora {

enum class IxDifficulty { None, Easy, Medium, Hard, Extreme };
BOOST_DESCRIBE_ENUM(IxDifficulty, None, Easy, Medium, Hard, Extreme)

/// One quiz, shared among the store, the tile event and the screens. Two with one id are the same quiz. Read it with
/// `IxQuizConverter`, which makes the question and the answer of the right kinds.
struct IxQuiz {
    bool operator==(const IxQuiz& other) const { return Id == other.Id; }

    /// Null when it is of another kind.
    template <class Kind>
    std::shared_ptr<Kind> QuestionAs() const {
        return std::dynamic_pointer_cast<Kind>(Question);
    }
    template <class Kind>
    std::shared_ptr<Kind> AnswerAs() const {
        return std::dynamic_pointer_cast<Kind>(Answer);
    }

    std::string Id;
    IxQuizCategory Category = IxQuizCategory::None;
    IxDifficulty Difficulty = IxDifficulty::None;
    IxQuizQuestionType QuestionType = IxQuizQuestionType::None;
    std::shared_ptr<IxQuizQuestion> Question;
    IxQuizAnswerType AnswerType = IxQuizAnswerType::None;
    std::shared_ptr<IxQuizAnswer> Answer;
    /// These two are only carried along: the popup runs its own timer.
    std::vector<PlayerScore> Results;
    int TimeLimit = 15;
    KELMORA_MEMBERS(IxQuiz, NumberAsText(Id), Category, Difficulty, QuestionType, Question, AnswerType, Answer, Results,
                    TimeLimit)
};

} // namespace kelmora
