/*
 * Stores quizzes as one JSON list per category, with reports that wait to be sent in a further
 * file and pictures beside them. A quiz moves from SaveQuizzes, which merges it into its
 * category's file, to GetQuiz, which loads its textures, rewrites the file without it and hands it
 * out. Methods that change a JSON file hold that file's turn from read to write, while plain reads
 * take none. Errors from reading, writing or parsing these lists end in Report, and the caller
 * gets an empty result instead of an exception.
 */
#include "quiz/store/impl/quiz_storage.hpp"

#include "backend/api/quizzes_api.hpp"
#include "backend/models/ix_quiz_converter.hpp"
#include "content/assets/asset_services.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "quiz/model/playable_quiz.hpp"

#include <fmt/ranges.h>

#include <set>

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using StorageStreamerExtensions::ReadFile;
using StorageStreamerExtensions::WriteFile;
using QuizList = IQuizStorage::QuizList;

// Picture ids begin with this folder name, so changing it would part the stored files from the ids
// that quizzes carry.
constexpr std::string_view IMAGES_FOLDER = "ixquizimage";
constexpr std::string_view PROBLEM_READING = "Problem getting stored quizzes";
constexpr std::string_view PROBLEM_TAKING = "Problem getting quiz";
constexpr int MOST_LACKING_PICTURES_PER_TAKE = Constants::Board::MAX_STORED_QUESTIONS;

ServiceRef<IQuizAssetService> QuizAssets() {
    return Services::Get<IQuizAssetService>();
}

// The views point into the quizzes' own ids, so the list must hold no null and outlive the call;
// both hold for lists that went through ReadQuizzes or the filter in SaveQuizzes.
std::string IdsOf(const QuizList& quizzes) {
    std::vector<std::string_view> ids;
    for (const auto& quiz : quizzes) {
        ids.push_back(quiz->Id);
    }
    return fmt::format("{}", fmt::join(ids, ", "));
}

std::string ProblemSaving(const QuizList& quizzes) {
    return fmt::format("Problem saving quizzes with ids {}", IdsOf(quizzes));
}

/// Present quizzes only; throws `JsonError` for a damaged text.
QuizList ReadQuizzes(const std::string& text) {
    QuizList quizzes = text.empty() ? QuizList() : IxQuizConverter().ReadList(JsonValue::Parse(text));
    // The rest of this code dereferences entries without a check, so null ones are dropped here;
    // the next rewrite of the file then leaves them out for good.
    std::erase(quizzes, nullptr);
    return quizzes;
}

/// The stored ones and then the new ones, each id at its first occurrence only.
QuizList Union(QuizList stored, const QuizList& added) {
    // Stored quizzes go first, so they keep their place at the front and win over a new quiz with
    // the same id. Stored A, B and new B, C give A, B, C, with the stored B.
    stored.insert(stored.end(), added.begin(), added.end());
    QuizList united;
    std::set<std::string_view> ids;
    for (const auto& quiz : stored) {
        if (quiz->Id.empty()) {
            // The throw comes before SaveQuizzes writes anything, so one quiz without an id stops
            // the whole merge and the file keeps its old content.
            throw std::invalid_argument("A quiz has no id.");
        }
        if (ids.insert(quiz->Id).second) {
            united.push_back(quiz);
        }
    }
    return united;
}

/// None unless the picture is there.
std::optional<Files::Path> StoredPicture(const IxQuizQuestionCustomImage& question) {
    const auto path = QuizStorage::GetBasePath(question.CustomImageUrl);
    std::error_code ignored;
    // A file that can't be examined counts as absent, since the error code overload does not
    // throw.
    return path && fs::is_regular_file(*path, ignored) ? path : std::nullopt;
}

// Removal can throw, so callers run this inside a try block. If another stored quiz uses the same
// picture, LoadPicture downloads it again when that quiz is taken.
void DeletePictureOf(const IxQuiz& quiz) {
    const auto question = quiz.QuestionAs<IxQuizQuestionCustomImage>();
    if (const auto path = question ? StoredPicture(*question) : std::nullopt) {
        fs::remove(*path);
    }
}

TextureTask DecodePicture(std::string bytes) {
    return Worker::Run([bytes = std::move(bytes)] { return Texture::Decode(bytes, Residency::Prepared); });
}

/// What became of a question's own picture.
enum class PictureLoad {
    Loaded,
    /// The backend answered without one, or the id is one that no request may take.
    Lacking,
    /// No answer came.
    Unanswered,
};

/// The stored picture; one that is gone or holds no picture is downloaded again and stored in its place.
Task<PictureLoad> LoadPicture(std::shared_ptr<IxQuizQuestionCustomImage> question) {
    const auto path = QuizStorage::GetBasePath(question->CustomImageUrl);
    // A refused id has no place on disk, so it is answered here without a request.
    if (!path) {
        co_return PictureLoad::Lacking;
    }
    // A file that is absent, can't be read or doesn't decode ends in the same way, with no
    // texture, so the single check below sends each of these cases to the download.
    question->ImageTexture = co_await Worker::Run([path] {
        std::error_code ignored;
        return fs::is_regular_file(*path, ignored)
                   ? Texture::Decode(Files::ReadBytes(*path).value_or(""), Residency::Prepared)
                   : nullptr;
    });
    if (question->ImageTexture) {
        co_return PictureLoad::Loaded;
    }
    IxResponse<std::string> answer =
        co_await Services::Get<IVantoroApi>()->Quizzes().GetQuizImage(question->CustomImageUrl);
    // No answer must be told apart from a refusal: GetQuiz goes on to the next quiz after Lacking
    // but stops after Unanswered.
    if (answer.IsUnanswered()) {
        co_return PictureLoad::Unanswered;
    }
    if (answer.Success) {
        // Decoding gets its own copy of the bytes, because the original ones are written to the
        // file further down.
        question->ImageTexture = co_await DecodePicture(answer.Data);
    }
    // Covers both an answer that reports failure and one whose bytes are no picture. Nothing has
    // been written yet, so bad bytes never replace the stored file.
    if (!question->ImageTexture) {
        co_return PictureLoad::Lacking;
    }
    try {
        co_await WriteFile(*path, std::move(answer.Data));
    } catch (const std::system_error& error) {
        // The quiz is played all the same, and the picture is downloaded once more the next time.
        Logger().Warning("{} The quiz picture {} was downloaded again but can't be stored: {}", LogChannel::Quizzes,
                         question->CustomImageUrl, error.what());
    }
    co_return PictureLoad::Loaded;
}

Task<bool> LoadFlag(std::shared_ptr<IxLocation> place) {
    const std::string code = Require(place).CountryCode.value_or("");
    place->FlagTexture = co_await QuizAssets()->LoadCachedFlagAsync(code);
    if (!place->FlagTexture) {
        place->FlagTexture = co_await QuizAssets()->DownloadFlagAsync(code, place->FlagUrl.value_or(""));
    }
    co_return place->FlagTexture != nullptr;
}

Task<bool> LoadOutline(std::shared_ptr<IxLocation> place) {
    const std::string code = Require(place).CountryCode.value_or("");
    place->OutlineTexture = co_await QuizAssets()->LoadCachedOutlineAsync(code);
    if (!place->OutlineTexture) {
        place->OutlineTexture = co_await QuizAssets()->DownloadOutlineAsync(code, place->OutlineUrl.value_or(""));
    }
    co_return place->OutlineTexture != nullptr;
}

Task<> CopyImage(std::shared_ptr<Texture> texture, Files::Path path) {
    try {
        // The pixels are read while the lambda is being built, before the worker starts; only the
        // encoding and the writing are left to the worker.
        co_await Worker::Run([pixels = texture->ReadPixels(), path] { Files::Replace(path, pixels.EncodePng()); });
    } catch (const std::system_error&) {
        // The quiz that lacks this picture is dropped when it is taken.
    }
}

} // namespace

Files::Path QuizStorage::BasePath() {
    return Files::PersistentDataFolder() / "quiz";
}

Files::Path QuizStorage::ImagesPath() {
    return BasePath() / IMAGES_FOLDER;
}

Files::Path QuizStorage::QuizReportPath() {
    return BasePath() / "result_report.json";
}

// The file name is the category's formatted text, so a change of that text would leave quizzes
// saved earlier in a file that is no longer read.
Files::Path QuizStorage::GetQuizCategoryPath(IxQuizCategory quizCategory) {
    return BasePath() / fmt::format("{}.json", quizCategory);
}

std::optional<Files::Path> QuizStorage::GetBasePath(std::string_view path) {
    // Only the first segment matters, because the store's own files lie directly in the base
    // folder. It is lowercased since some file systems ignore case: "Result_Report.JSON" is
    // refused, while "ixquizimage/a.json.png" passes this check.
    const std::string firstSegment = ToLower(path.substr(0, path.find('/')));
    if (firstSegment.find(".json") != std::string::npos) {
        Logger().Warning("{} Refused the picture id {:?}, which stands in the way of the store's own files.",
                         LogChannel::Quizzes, path);
        return std::nullopt;
    }
    return Files::CheckedPath(BasePath(), path);
}

Files::Path QuizStorage::GetImagePath(std::string_view id) {
    return ImagesPath() / id;
}

Task<QuizList> QuizStorage::GetStoredQuizzes() {
    QuizList all;
    for (const auto& category : Enumerators<IxQuizCategory>) {
        const QuizList quizzes = co_await GetStoredQuizzes(category.Value);
        all.insert(all.end(), quizzes.begin(), quizzes.end());
    }
    co_return all;
}

Task<QuizList> QuizStorage::GetStoredQuizzes(IxQuizCategory quizCategory) {
    if (quizCategory == IxQuizCategory::None) {
        co_return {};
    }
    // Takes no turn, and must not: DeleteQuiz calls this while it holds the turn of the same file
    // and would wait for itself.
    try {
        fs::create_directories(BasePath());
        co_return ParseQuizzes(co_await ReadFile(GetQuizCategoryPath(quizCategory)), PROBLEM_READING);
    } catch (const std::exception& error) {
        Report(PROBLEM_READING, error);
        co_return {};
    }
}

Task<> QuizStorage::SaveQuizzes(IxQuizCategory quizCategory, QuizList newQuizzes) {
    // GetQuiz picks quizzes by file alone, so a quiz of another category would be handed out under
    // the wrong one.
    std::erase_if(newQuizzes, [&](const auto& quiz) { return !quiz || quiz->Category != quizCategory; });
    if (quizCategory == IxQuizCategory::None || newQuizzes.empty()) {
        co_return;
    }
    const Files::Path file = GetQuizCategoryPath(quizCategory);
    QuizList merged;
    try {
        const auto turn = co_await TakeTurn(file);
        const std::string text = co_await ReadFile(file);
        QuizList stored;
        // Damage does not stop the save. The error is kept until the write has succeeded, because
        // the report says that the file was replaced.
        std::optional<JsonError> damage;
        try {
            stored = ReadQuizzes(text);
        } catch (const JsonError& error) {
            damage = error;
        }
        merged = text.empty() ? newQuizzes : Union(std::move(stored), newQuizzes);
        co_await WriteFile(file, Json::Write(merged));
        if (damage) {
            Report(fmt::format("The damaged file {} was replaced by quizzes with ids {}", file.filename().string(),
                               IdsOf(merged)),
                   *damage);
        }
    } catch (const std::exception& error) {
        Report(ProblemSaving(merged), error);
    }
}

Task<std::shared_ptr<IxQuiz>> QuizStorage::GetQuiz(IxQuizCategory quizCategory) {
    if (quizCategory == IxQuizCategory::None) {
        co_return nullptr;
    }
    const Files::Path file = GetQuizCategoryPath(quizCategory);
    try {
        // The turn is held through the downloads too, so a save to this category waits until the
        // take is over.
        const auto turn = co_await TakeTurn(file);
        QuizList waiting = ParseQuizzes(co_await ReadFile(file), PROBLEM_TAKING);
        int lacking = 0;
        while (!waiting.empty()) {
            const auto quiz = waiting.front();
            // Preparation comes before the removal, so a quiz stays in its file if the program
            // ends during a download. The local pointer keeps it alive once it leaves the list.
            const Readiness readiness = co_await Prepare(quiz);
            waiting.erase(waiting.begin());
            try {
                // The file is rewritten after each quiz rather than once at the end, so whenever
                // the loop stops, the quizzes not yet tried are still stored.
                co_await WriteFile(file, Json::Write(waiting));
            } catch (const std::system_error& error) {
                // A full disk leaves the quiz first in its file, to come again: better than no quiz at all.
                Report(PROBLEM_TAKING, error);
            }
            if (readiness == Readiness::Ready) {
                co_return quiz;
            }
            // Reached only by a quiz that is not handed out; one that is ready has returned above
            // and still needs its textures and its picture file.
            QuizAssets()->UnloadQuizAssets();
            DeletePictureOf(*quiz);
            // Each quiz whose picture the backend lacks costs a request, so a take asks only for so many.
            const bool hasAskedEnough =
                readiness == Readiness::PicturesLacking && ++lacking == MOST_LACKING_PICTURES_PER_TAKE;
            // Each further try would remove another quiz, so a failure that may hit the next one
            // as well ends the take at once. With a limit of 15, the fourteenth lacking picture
            // lets the loop go on and the fifteenth ends it; broken quizzes don't count.
            if (readiness == Readiness::PicturesMissing || hasAskedEnough) {
                break;
            }
        }
    } catch (const std::exception& error) {
        Report(PROBLEM_TAKING, error);
    }
    co_return nullptr;
}

// Turns each exception into Broken, so that one bad quiz costs only itself and GetQuiz goes on
// with the next.
Task<QuizStorage::Readiness> QuizStorage::Prepare(std::shared_ptr<IxQuiz> quiz) {
    try {
        if (!IsPlayable(*quiz)) {
            throw std::invalid_argument(fmt::format("Quiz {} can't be played.", quiz->Id));
        }
        // A question's own picture is loaded directly, because LoadQuestionImages gives only true
        // or false and would lose the difference between Lacking and Unanswered.
        if (const auto picture = quiz->QuestionAs<IxQuizQuestionCustomImage>()) {
            const PictureLoad load = co_await LoadPicture(picture);
            if (load != PictureLoad::Loaded) {
                co_return load == PictureLoad::Lacking ? Readiness::PicturesLacking : Readiness::PicturesMissing;
            }
        } else if (!co_await LoadQuestionImages(quiz->Question)) {
            co_return Readiness::PicturesMissing;
        }
        co_return co_await LoadAnswerImages(quiz->Answer) ? Readiness::Ready : Readiness::PicturesMissing;
    } catch (const std::exception& error) {
        Report(PROBLEM_TAKING, error);
        co_return Readiness::Broken;
    }
}

Task<> QuizStorage::DeleteQuiz(IxQuizCategory category, std::string quizId) {
    const Files::Path file = GetQuizCategoryPath(category);
    try {
        const auto turn = co_await TakeTurn(file);
        QuizList quizzes = co_await GetStoredQuizzes(category);
        const auto hasThatId = [&](const auto& quiz) { return quiz->Id == quizId; };
        const auto found = std::ranges::find_if(quizzes, hasThatId);
        if (found == quizzes.end()) {
            co_return;
        }
        // Erasing shifts the elements and makes the iterator useless, so the quiz is kept by its
        // pointer for the last step.
        const auto deleted = *found;
        std::erase_if(quizzes, hasThatId);
        co_await WriteFile(file, Json::Write(quizzes));
        // The picture goes last: if the write fails, the quiz is still stored and so is its
        // picture.
        DeletePictureOf(*deleted);
    } catch (const std::exception& error) {
        Report(fmt::format("Problem deleting quiz with id {}", quizId), error);
    }
}

std::vector<std::string> QuizStorage::GetStoredImageIds() {
    try {
        fs::create_directories(ImagesPath());
        std::vector<std::string> ids;
        for (const Files::Path& file : Files::List(ImagesPath())) {
            // Builds ids in the form that GetBasePath resolves to the same file: a.png becomes
            // "ixquizimage/a.png". Pictures saved under other folders are not listed.
            ids.push_back(fmt::format("{}/{}", IMAGES_FOLDER, file.filename().string()));
        }
        return ids;
    } catch (const std::exception& error) {
        Report("Problem getting stored quiz image IDs", error);
        return {};
    }
}

Task<> QuizStorage::SaveImages(Images idsToBytes) {
    if (idsToBytes.empty()) {
        co_return;
    }
    try {
        fs::create_directories(ImagesPath());
        for (auto& [id, bytes] : idsToBytes) {
            const auto path = GetBasePath(id);
            // Empty bytes are skipped, because an empty file would count as stored and keep a
            // later save from writing the real picture. A write that fails ends the loop, so the
            // pictures after it are not saved either.
            if (path && !bytes.empty() && !fs::exists(*path)) {
                co_await WriteFile(*path, std::move(bytes));
            }
        }
    } catch (const std::exception& error) {
        Report("Problem saving quiz image", error);
    }
}

void QuizStorage::CopyImages(const std::vector<std::string>& imageIds) {
    if (imageIds.empty()) {
        return;
    }
    std::error_code ignored;
    fs::create_directories(ImagesPath(), ignored);
    for (const std::string& key : Resources().List<Texture>(BundledImagesPath)) {
        const auto texture = Resources().Get<Texture>(key);
        // The copies are not awaited, so this method returns without knowing whether they are
        // done.
        CopyImage(texture, GetImagePath(texture->Name() + ".png"));
    }
}

Task<bool> QuizStorage::LoadQuestionImages(std::shared_ptr<IxQuizQuestion> question) {
    if (const auto picture = std::dynamic_pointer_cast<IxQuizQuestionCustomImage>(question)) {
        co_return co_await LoadPicture(picture) == PictureLoad::Loaded;
    }
    if (const auto flag = std::dynamic_pointer_cast<IxQuizQuestionFlag>(question)) {
        co_return co_await LoadFlag(flag->Location);
    }
    if (const auto outline = std::dynamic_pointer_cast<IxQuizQuestionOutline>(question)) {
        co_return co_await LoadOutline(outline->Location);
    }
    // Other kinds of question need no picture, so it is enough that there is a question.
    co_return question != nullptr;
}

Task<bool> QuizStorage::LoadAnswerImages(std::shared_ptr<IxQuizAnswer> answer) {
    if (const auto flags = std::dynamic_pointer_cast<IxQuizAnswerFlagOptions>(answer)) {
        for (const auto& place : flags->LocationOptions) {
            // Stops at the first flag that can't be had; places before it keep the textures they
            // were given.
            if (!co_await LoadFlag(place)) {
                co_return false;
            }
        }
    }
    co_return answer != nullptr;
}

// Unlike LoadFlag, this only fills the cache: no record is touched and the downloaded texture is
// not kept here.
Task<> QuizStorage::ValidateFlagCacheFor(std::string countryCode, std::string flagUrl) {
    if (!co_await QuizAssets()->IsFlagCachedAsync(countryCode)) {
        co_await QuizAssets()->DownloadFlagAsync(countryCode, flagUrl);
    }
}

Task<> QuizStorage::ValidateOutlineCacheFor(std::string countryCode, std::string outlineUrl) {
    if (!co_await QuizAssets()->IsOutlineCachedAsync(countryCode)) {
        co_await QuizAssets()->DownloadOutlineAsync(countryCode, outlineUrl);
    }
}

Task<> QuizStorage::SaveQuizResult(std::optional<QuizResultReport> report) {
    constexpr std::string_view PROBLEM = "Problem saving quiz result";
    if (!report) {
        Logger().Error("Quiz result report is null.");
        co_return;
    }
    try {
        const auto turn = co_await TakeTurn(QuizReportPath());
        auto reports = ParseReports(co_await ReadFile(QuizReportPath()), PROBLEM);
        // New reports go to the end, and RemoveQuizResults relies on that. If three are read for
        // sending and a fourth is saved meanwhile, removing three leaves the fourth.
        reports.push_back(*report);
        co_await WriteFile(QuizReportPath(), Json::Write(reports));
    } catch (const std::exception& error) {
        Report(PROBLEM, error);
    }
}

Task<std::vector<QuizResultReport>> QuizStorage::GetQuizResults() {
    constexpr std::string_view PROBLEM = "Problem getting quiz results";
    try {
        co_return ParseReports(co_await ReadFile(QuizReportPath()), PROBLEM);
    } catch (const std::exception& error) {
        Report(PROBLEM, error);
        co_return {};
    }
}

Task<> QuizStorage::RemoveQuizResults(int count) {
    constexpr std::string_view PROBLEM = "Problem deleting quiz results";
    // Without this check a negative count would turn into a huge unsigned number below and drop
    // every report.
    if (count < 1) {
        co_return;
    }
    try {
        const auto turn = co_await TakeTurn(QuizReportPath());
        auto reports = ParseReports(co_await ReadFile(QuizReportPath()), PROBLEM);
        if (!reports.empty()) {
            // The count is capped at what is there, so asking for five of three reports removes
            // three instead of running past the end.
            reports.erase(reports.begin(), reports.begin() + std::min<size_t>(count, reports.size()));
            co_await WriteFile(QuizReportPath(), Json::Write(reports));
        }
    } catch (const std::exception& error) {
        Report(PROBLEM, error);
    }
}

// For callers that can go on with an empty list. SaveQuizzes calls ReadQuizzes itself, since it
// has to hold the error back until its write is done.
QuizList QuizStorage::ParseQuizzes(const std::string& text, std::string_view problem) {
    try {
        return ReadQuizzes(text);
    } catch (const JsonError& error) {
        Report(problem, error);
        return {};
    }
}

std::vector<QuizResultReport> QuizStorage::ParseReports(const std::string& text, std::string_view problem) {
    using Reports = std::vector<QuizResultReport>;
    try {
        return text.empty() ? Reports() : Json::Read<Reports>(text);
    } catch (const JsonError& error) {
        Report(problem, error);
        return {};
    }
}

// Some callers still hold a file's turn here, as after a damaged text or a failed write in
// GetQuiz, so a handler of the signal must not block until another change of that file is done.
void QuizStorage::Report(std::string_view problem, const std::exception& error) {
    const std::string text = fmt::format("{}: {}", problem, error.what());
    DataError.Raise(text);
    Logger().Error(text);
}

} // namespace kelmora
