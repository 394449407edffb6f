#pragma once

#include "engine/tasks/async_semaphore.hpp"
#include "quiz/service/quiz_service.hpp"
#include "quiz/store/quiz_storage.hpp"

namespace kelmora {

struct IxQuizRequest;

/// Keeps nothing in memory. Each quiz that is taken costs a request, and so does each answer; both are waited for.
class QuizService final : public IQuizService, public Object {
public:
    using QuizList = IQuizStorage::QuizList;

    explicit QuizService(std::shared_ptr<IQuizStorage> storage);

    Task<> InitializeAsync() override { return ReportQuizResults(); }
    Task<> UpdateQuizStorage() override;
    Task<> GetBundledQuizzes() override;
    Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory quizType) override;
    Task<QuizList> GetRandomQuizzes(int amount, std::vector<IxQuizCategory> exclude) override;
    Task<std::shared_ptr<QuizResult>> EvaluateAnswer(PlayerAnswer playerAnswer, std::shared_ptr<IxQuiz> quiz,
                                                     MiniGameMode mode) override;
    Task<> ReportQuizResults() override;
    Task<> DeleteQuiz(IxQuizCategory category, std::string quizId) override;

    /// These two top the categories up to `limit` in one request. They never fail: an error is logged, and the store
    /// stays as it is.
    Task<> UpdateQuizStorage(IxQuizCategory quizType, int limit);
    Task<> UpdateQuizStorages(std::vector<IxQuizCategory> quizTypes, int limit);
    /// Queues a report and uploads the queue.
    Task<> SaveResult(int submittedAnswer, int result, std::string quizId, bool isCorrect);
    /// Downloads whatever pictures of these quizzes are not on the device yet, and gives those quizzes whose picture
    /// the backend answered that it lacks.
    Task<QuizList> UpdateQuizImages(QuizList quizzes);
    /// Gives the ids that the backend answered that it lacks.
    Task<std::vector<std::string>> GetQuizImages(std::vector<std::string> imageIds);

private:
    /// These two tell how many quizzes the backend sent.
    Task<int> TopUp(IxQuizCategory quizType, int limit);
    Task<int> Refill(std::vector<IxQuizCategory> categories, int limit);
    Task<std::vector<IxQuizRequest>> RequestsToFill(std::vector<IxQuizCategory> categories, int limit);
    Task<> CacheFlagsAndOutline(std::shared_ptr<IxQuiz> quiz);
    Task<> CacheFlag(std::shared_ptr<IxLocation> place);

    const std::shared_ptr<IQuizStorage> _quizStorage;
    /// An upload drops as many reports as it sent, so two at a time would drop some that neither did.
    AsyncSemaphore _uploading;
};

} // namespace kelmora
