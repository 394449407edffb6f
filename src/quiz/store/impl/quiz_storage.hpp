#pragma once

#include "engine/tasks/async_semaphore.hpp"
#include "frame/files/storage_streamer.hpp"
#include "quiz/store/quiz_storage.hpp"

#include <map>

namespace kelmora {

class QuizStorage final : public IQuizStorage, public IStorageStreamer, public Object {
public:
    static constexpr std::string_view BundledImagesPath = "BundledQuizzes/ixquizimage";

    static Files::Path BasePath();
    static Files::Path ImagesPath();
    static Files::Path QuizReportPath();
    static Files::Path GetQuizCategoryPath(IxQuizCategory quizCategory);
    /// The file of a picture's id. Ids come from the backend, so there is none, and a warning line, for an id that
    /// leaves the quiz folder or would stand in the way of one of the store's own files.
    static std::optional<Files::Path> GetBasePath(std::string_view path);
    /// The file of a shipped picture.
    static Files::Path GetImagePath(std::string_view id);

    Task<QuizList> GetStoredQuizzes() override;
    Task<QuizList> GetStoredQuizzes(IxQuizCategory quizCategory) override;
    std::vector<std::string> GetStoredImageIds() override;
    bool HasPlaceFor(std::string_view pictureId) override { return GetBasePath(pictureId).has_value(); }
    Task<> SaveQuizzes(IxQuizCategory quizCategory, QuizList newQuizzes) override;
    Task<> SaveImages(Images idsToBytes) override;
    Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory quizCategory) override;
    Task<bool> LoadQuestionImages(std::shared_ptr<IxQuizQuestion> question) override;
    Task<bool> LoadAnswerImages(std::shared_ptr<IxQuizAnswer> answer) override;
    void CopyImages(const std::vector<std::string>& imageIds) override;
    Task<> ValidateFlagCacheFor(std::string countryCode, std::string flagUrl) override;
    Task<> ValidateOutlineCacheFor(std::string countryCode, std::string outlineUrl) override;
    Task<> SaveQuizResult(std::optional<QuizResultReport> report) override;
    Task<std::vector<QuizResultReport>> GetQuizResults() override;
    Task<> RemoveQuizResults(int count) override;
    Task<> DeleteQuiz(IxQuizCategory category, std::string quizId) override;

private:
    enum class Readiness {
        Ready,
        /// The backend answered that it has no such picture, so the next quiz may well do.
        PicturesLacking,
        /// The pictures can't be had now: the backend gave no answer, or a flag or an outline failed.
        PicturesMissing,
        Broken,
    };

    /// Held from an operation's read to its write.
    Task<AsyncSemaphore::Permit> TakeTurn(const Files::Path& file) { return _turns[file].Acquire(); }

    /// The readable entries of a file's text. Text that is no list is reported as `problem` and holds none.
    QuizList ParseQuizzes(const std::string& text, std::string_view problem);
    std::vector<QuizResultReport> ParseReports(const std::string& text, std::string_view problem);
    void Report(std::string_view problem, const std::exception& error);

    Task<Readiness> Prepare(std::shared_ptr<IxQuiz> quiz);

    std::map<Files::Path, AsyncSemaphore> _turns;
};

} // namespace kelmora
