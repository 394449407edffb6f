#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "quiz/model/ix_quiz.hpp"
#include "quiz/model/quiz_result.hpp"

namespace kelmora {

/// Hands quizzes out of a store on disk, which it refills from the backend, and judges and reports the answers.
class IQuizService {
public:
    /// A settings key: while it is 1, every answer counts as right and none is reported.
    static constexpr std::string_view CHEATS_KEY = "QuizCheats";

    virtual ~IQuizService() = default;

    /// Sends the reports left over from earlier runs.
    virtual Task<> InitializeAsync() = 0;
    /// Refills every category. A refill that fails is logged and brings nothing.
    virtual Task<> UpdateQuizStorage() = 0;
    /// Unpacks the quizzes that ship with the game into the store.
    virtual Task<> GetBundledQuizzes() = 0;
    /// Takes the category's next quiz out of the store, with its pictures loaded, and tops the category up. When the
    /// store has none that can be played, it is refilled and tried again, up to three times while the backend sends
    /// quizzes; null when there is still none.
    virtual Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory quizType) = 0;
    /// Exactly `amount` quizzes, which stay in the store, or none at all.
    virtual Task<std::vector<std::shared_ptr<IxQuiz>>> GetRandomQuizzes(int amount,
                                                                        std::vector<IxQuizCategory> exclude) = 0;
    virtual Task<std::shared_ptr<QuizResult>> EvaluateAnswer(PlayerAnswer playerAnswer, std::shared_ptr<IxQuiz> quiz,
                                                             MiniGameMode mode) = 0;
    virtual Task<> ReportQuizResults() = 0;
    virtual Task<> DeleteQuiz(IxQuizCategory category, std::string quizId) = 0;

    /// Raised before the caller gets the result, so that a handler can add a bonus to its reward.
    Signal<std::shared_ptr<QuizResult>> AnswerEvaluated;
};

} // namespace kelmora
