/*
 * Declares the quiz calls over SubApi, with a second base URL for pictures.
 */
#pragma once

#include "backend/api/impl/sub_api.hpp"
#include "backend/api/quizzes_api.hpp"

namespace kelmora {

class QuizzesApi final : public IQuizzesApi, public SubApi {
public:
    QuizzesApi(std::shared_ptr<IHttpClient> httpClient, std::string baseUrl, std::string vantoroBaseUrl)
        : SubApi(std::move(httpClient), std::move(baseUrl)), _vantoroBaseUrl(std::move(vantoroBaseUrl)) {}

    Task<QuizList> GetRandomQuizzes(IxQuizRequest request) override;
    Task<QuizList> GetRandomQuizzesMultiple(std::vector<IxQuizRequest> request) override;
    Task<QuizList> GetRandomAreaQuizzes(std::vector<IxQuizRequest> request, int areaId) override;
    // Sends no request when the id is blank or can't stand in a path.
    Task<IxResponse<std::string>> GetQuizImage(std::string id) override;
    // Empty when the picture couldn't be had.
    Task<std::string> GetCustomImage(std::string url) override;
    Task<bool> ReportQuizResults(QuizResultRequest quizResults) override;

private:
    Task<QuizList> RequestQuizzes(std::string operation, std::string path, std::string body);

    // Where pictures are fetched; _baseUrl serves the quizzes and their results.
    const std::string _vantoroBaseUrl;
};

} // namespace kelmora
