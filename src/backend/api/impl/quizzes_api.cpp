/*
 * Fetches quizzes and their pictures and reports results. The three quiz calls serialise their
 * request and share RequestQuizzes, while pictures come from a second base URL by way of
 * GetPicture. A picture that can't be had shows as a default or unsuccessful answer, or as an
 * empty string.
 */
#include "backend/api/impl/quizzes_api.hpp"

namespace kelmora {

Task<IQuizzesApi::QuizList> QuizzesApi::GetRandomQuizzes(IxQuizRequest request) {
    return RequestQuizzes("POST RandomQuizzes", "/ix/v1/quizzes/random", Json::Write(request));
}

Task<IQuizzesApi::QuizList> QuizzesApi::GetRandomQuizzesMultiple(std::vector<IxQuizRequest> request) {
    return RequestQuizzes("POST RandomQuizzesMultiple", "/ix/v1/quizzes/multiple-random", Json::Write(request));
}

Task<IQuizzesApi::QuizList> QuizzesApi::GetRandomAreaQuizzes(std::vector<IxQuizRequest> request, int areaId) {
    return RequestQuizzes(fmt::format("POST RandomAreaQuizzes for Area: {}", areaId),
                          fmt::format("/ix/v1/quizzes/area/{}/random", areaId), Json::Write(request));
}

// Takes its strings by value, because the coroutine may still need them after the caller's own are
// gone.
Task<IQuizzesApi::QuizList> QuizzesApi::RequestQuizzes(std::string operation, std::string path, std::string body) {
    auto response = co_await _httpClient->SendRequest<QuizList>(HttpMethod::POST, _baseUrl + path, std::move(body));
    LogAnswer(operation, response);
    co_return std::move(response.Data);
}

Task<IxResponse<std::string>> QuizzesApi::GetQuizImage(std::string id) {
    if (IsBlank(id)) {
        co_return {};
    }
    auto result = co_await GetPicture(_vantoroBaseUrl + "/images/resize:auto:0:572/gravity:ce/plain/", std::move(id));
    // An id that GetPicture refuses ends like a blank one, in a default answer.
    co_return result ? std::move(*result) : IxResponse<std::string>();
}

Task<std::string> QuizzesApi::GetCustomImage(std::string url) {
    // The URL takes the place of an id, so EscapePath turns its "?" into "%3F" and a query stays
    // part of the path.
    IxResponse<std::string> answer = co_await GetQuizImage(std::move(url));
    co_return answer.Success ? std::move(answer.Data) : std::string();
}

Task<bool> QuizzesApi::ReportQuizResults(QuizResultRequest quizResults) {
    const auto response = co_await _httpClient->SendRequest(HttpMethod::POST, _baseUrl + "/ix/v1/quizzes/results",
                                                            Json::Write(quizResults));
    LogAnswer("POST QuizResults", response);
    co_return response.Success;
}

} // namespace kelmora
