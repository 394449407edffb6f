#pragma once

#include "backend/api/ix_response.hpp"
#include "backend/api/vantoro_api.hpp"
#include "backend/models/ix_quiz_request.hpp"
#include "engine/tasks/task.hpp"
#include "quiz/model/ix_quiz.hpp"
#include "quiz/model/quiz_result.hpp"

namespace kelmora {

/// A failed request gives an empty list or no bytes. A quiz that is not valid leaves a null in its place.
class IQuizzesApi {
public:
    using QuizList = std::vector<std::shared_ptr<IxQuiz>>;

    virtual ~IQuizzesApi() = default;

    virtual Task<QuizList> GetRandomQuizzes(IxQuizRequest request) = 0;
    virtual Task<QuizList> GetRandomQuizzesMultiple(std::vector<IxQuizRequest> request) = 0;
    virtual Task<QuizList> GetRandomAreaQuizzes(std::vector<IxQuizRequest> request, int areaId) = 0;
    /// A question's picture as the backend answered, so that a picture it lacks can be told from one that did not
    /// come. A blank id, or one that would leave its folder, gets an unsuccessful answer without a request.
    virtual Task<IxResponse<std::string>> GetQuizImage(std::string id) = 0;
    /// A picture's bytes; none after any failure.
    virtual Task<std::string> GetCustomImage(std::string url) = 0;
    virtual Task<bool> ReportQuizResults(QuizResultRequest quizResults) = 0;
};

} // namespace kelmora
