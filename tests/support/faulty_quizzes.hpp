/*
 * Stands in front of the registered quiz service and passes calls on, while a test sets fields to
 * make fetches fail or come back empty and evaluations wait, and reads lists of what was asked.
 * The fields are read at each call, so a test can change them midway. The object has to be made
 * while the real service is still registered, because `_real` is looked up at construction.
 */
#pragma once

#include "frame/services/services.hpp"
#include "quiz/service/quiz_service.hpp"

namespace kelmora {

/// The real service, with faults to order.
class FaultyQuizzes final : public IQuizService, public Object {
public:
    Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory quizType) override {
        Fetches.push_back(quizType);
        if (FetchFails) {
            throw std::runtime_error("The disk is on fire.");
        }
        // A category out of stock gives null without asking the real service; the fetch is listed
        // all the same.
        co_return std::ranges::count(OutOfStock, quizType) > 0 ? nullptr : co_await _real->GetQuiz(quizType);
    }

    Task<std::shared_ptr<QuizResult>> EvaluateAnswer(PlayerAnswer answer, std::shared_ptr<IxQuiz> quiz,
                                                     MiniGameMode mode) override {
        // Listed before the wait, so a test can see the answer while `Verdict` still holds up its
        // evaluation.
        Answers.push_back(answer);
        if (Verdict) {
            co_await Verdict;
        }
        co_return co_await _real->EvaluateAnswer(answer, quiz, mode);
    }

    Task<> InitializeAsync() override { return _real->InitializeAsync(); }
    Task<> UpdateQuizStorage() override { return _real->UpdateQuizStorage(); }
    Task<> GetBundledQuizzes() override { return _real->GetBundledQuizzes(); }
    Task<> ReportQuizResults() override { return _real->ReportQuizResults(); }
    Task<> DeleteQuiz(IxQuizCategory category, std::string id) override {
        Deleted.push_back(id);
        return _real->DeleteQuiz(category, id);
    }
    Task<std::vector<std::shared_ptr<IxQuiz>>> GetRandomQuizzes(int amount,
                                                                std::vector<IxQuizCategory> exclude) override {
        // Random picks leave out the missing categories by exclusion; `FetchFails` has no effect
        // here.
        exclude.insert(exclude.end(), OutOfStock.begin(), OutOfStock.end());
        return _real->GetRandomQuizzes(amount, exclude);
    }

    std::vector<IxQuizCategory> OutOfStock;
    bool FetchFails = false;
    /// What an evaluation waits for.
    Task<> Verdict;
    std::vector<IxQuizCategory> Fetches;
    std::vector<PlayerAnswer> Answers;
    std::vector<std::string> Deleted;

private:
    ServiceRef<IQuizService> _real = Services::Get<IQuizService>();
};

} // namespace kelmora
