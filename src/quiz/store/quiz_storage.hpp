#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "quiz/model/ix_quiz.hpp"
#include "quiz/model/quiz_result.hpp"

namespace kelmora {

/// The quiz service's files: the quizzes that wait to be asked, their pictures, and the reports that wait to be sent.
///
/// It keeps nothing in memory, so each change reads and rewrites a whole file; changes of one file take turns. A file
/// operation that fails is logged and gives nothing, and a damaged file counts as empty until a save replaces it.
class IQuizStorage {
public:
    using QuizList = std::vector<std::shared_ptr<IxQuiz>>;
    /// Pictures' ids with their bytes.
    using Images = std::vector<std::pair<std::string, std::string>>;

    virtual ~IQuizStorage() = default;

    /// Of all categories.
    virtual Task<QuizList> GetStoredQuizzes() = 0;
    /// Oldest first.
    virtual Task<QuizList> GetStoredQuizzes(IxQuizCategory quizCategory) = 0;
    virtual std::vector<std::string> GetStoredImageIds() = 0;
    /// Whether a picture of that id has a place in the store: an id from the backend that would leave the quiz folder,
    /// or stand in the way of one of the store's own files, is refused with one warning line.
    virtual bool HasPlaceFor(std::string_view pictureId) = 0;
    /// Appends those of that category which are not stored yet.
    virtual Task<> SaveQuizzes(IxQuizCategory quizCategory, QuizList newQuizzes) = 0;
    /// A stored picture is never rewritten.
    virtual Task<> SaveImages(Images idsToBytes) = 0;
    /// Takes the oldest playable quiz out of its file, dropping what lies before it: those that can't be played, and
    /// those whose picture the backend says it lacks, at most 15 of these in one take. Null when there is none, and
    /// when a quiz's pictures can't be had otherwise (no answer came, or a flag or an outline failed); it is gone then
    /// too, and the quizzes after it wait.
    virtual Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory quizCategory) = 0;
    /// These two set the textures on the records, and tell whether all could be had. A picture that is not on the
    /// device, or no longer a picture, is downloaded again and stored, as a flag or an outline is.
    virtual Task<bool> LoadQuestionImages(std::shared_ptr<IxQuizQuestion> question) = 0;
    virtual Task<bool> LoadAnswerImages(std::shared_ptr<IxQuizAnswer> answer) = 0;
    /// Starts to copy all shipped pictures into the store, unless `imageIds` is empty.
    virtual void CopyImages(const std::vector<std::string>& imageIds) = 0;
    /// These two download the picture unless it is cached.
    virtual Task<> ValidateFlagCacheFor(std::string countryCode, std::string flagUrl) = 0;
    virtual Task<> ValidateOutlineCacheFor(std::string countryCode, std::string outlineUrl) = 0;
    virtual Task<> SaveQuizResult(std::optional<QuizResultReport> report) = 0;
    /// Oldest first.
    virtual Task<std::vector<QuizResultReport>> GetQuizResults() = 0;
    /// Drops that many of the oldest.
    virtual Task<> RemoveQuizResults(int count) = 0;
    /// With its own picture, if it has one.
    virtual Task<> DeleteQuiz(IxQuizCategory category, std::string quizId) = 0;

    /// Raised with the text of each failure.
    Signal<std::string> DataError;
};

} // namespace kelmora
