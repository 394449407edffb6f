/*
 * Keeps a local store of quizzes filled from the backend, hands quizzes out, and judges and
 * reports the answers. Downloads go through Refill, which asks for what each category lacks, saves
 * it, fetches the pictures, and deletes quizzes whose pictures the backend does not have; its
 * return value tells GetQuiz whether trying again is worthwhile. EvaluateAnswer judges an answer,
 * stores the report and then tries to send whatever reports the store holds, so one that could not
 * be sent goes with a later one. `_uploading` lets one upload run at a time.
 */
#include "quiz/service/impl/quiz_service.hpp"

#include "backend/api/quizzes_api.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/core/random.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/services/services.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/goals/goal_service.hpp"
#include "player/progression/progression_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "quiz/model/bundled_quiz.hpp"
#include "quiz/model/playable_quiz.hpp"

#include <set>

namespace kelmora {
namespace {

using QuizList = QuizService::QuizList;

/// How often a quiz that is asked for may cost a refill, when what comes lacks its pictures too.
constexpr int MOST_REFILLS_PER_QUIZ = 3;

constexpr std::array REFILL_ORDER = {
    IxQuizCategory::Flag,
    IxQuizCategory::ContinentSouthAmerica,
    IxQuizCategory::ContinentNorthAmerica,
    IxQuizCategory::ContinentAfrica,
    IxQuizCategory::ContinentEurope,
    IxQuizCategory::ContinentAsia,
    IxQuizCategory::ContinentOceania,
    IxQuizCategory::CountryOutline,
    IxQuizCategory::ImageCities,
    IxQuizCategory::ImagePlaces,
    IxQuizCategory::Distance,
};

struct Verdict {
    bool IsCorrect = false;
    /// What the report carries as its `Result`.
    int Result = 0;
};

IQuizzesApi& QuizzesApi() {
    return Services::Get<IVantoroApi>()->Quizzes();
}

std::optional<std::string> UserId() {
    return Services::Get<IIxUserService>()->GetUserId();
}

bool AreCheatsEnabled() {
    return Settings().GetInt(IQuizService::CHEATS_KEY) == 1;
}

// The first kind of answer that matches decides. `Result` is the time taken in milliseconds,
// except for the slider, which reports what Evaluate makes of the submitted value. A quiz of no
// listed kind counts as wrong.
Verdict Judge(const PlayerAnswer& answer, const IxQuiz& quiz) {
    const int submitted = answer.SubmittedAnswer;
    const int time = answer.TimeInMilliseconds;
    if (const auto texts = quiz.AnswerAs<IxQuizAnswerTextOptions>()) {
        return {texts->IsCorrect(submitted), time};
    }
    if (const auto flags = quiz.AnswerAs<IxQuizAnswerFlagOptions>()) {
        return {flags->IsCorrect(submitted), time};
    }
    if (const auto names = quiz.AnswerAs<IxQuizAnswerLocationNameOptions>()) {
        return {names->IsCorrect(submitted), time};
    }
    if (const auto slider = quiz.AnswerAs<IxQuizAnswerDistanceSlider>()) {
        return {slider->IsCorrect(submitted), slider->Evaluate(submitted)};
    }
    if (const auto map = quiz.AnswerAs<IxQuizAnswerMapDistance>()) {
        return {map->IsCorrect(answer), time};
    }
    return {false, time};
}

std::vector<std::string> PictureIdsOf(const QuizList& quizzes) {
    std::vector<std::string> ids;
    for (const auto& quiz : quizzes) {
        const auto question = quiz->QuestionAs<IxQuizQuestionCustomImage>();
        if (question && !IsBlank(question->CustomImageUrl)) {
            ids.push_back(question->CustomImageUrl);
        }
    }
    return ids;
}

} // namespace

QuizService::QuizService(std::shared_ptr<IQuizStorage> storage) : _quizStorage(std::move(storage)) {}

Task<std::shared_ptr<IxQuiz>> QuizService::GetQuiz(IxQuizCategory quizType) {
    if (quizType == IxQuizCategory::None) {
        co_return nullptr;
    }
    constexpr int LIMIT = Constants::Board::MAX_STORED_QUESTIONS;
    auto quiz = co_await _quizStorage->GetQuiz(quizType);
    // Tops up even when a quiz was found, so the store is refilled as it is used. `received` is 0
    // on failure, and also when nothing was missing.
    int received = co_await TopUp(quizType, LIMIT);
    // `refills` starts at 1 for the top-up above. If quizzes keep coming but none can be played,
    // this makes three top-ups and four lookups in all, then gives up and returns null. If nothing
    // came, one more lookup ends it.
    for (int refills = 1; !quiz; ++refills) {
        quiz = co_await _quizStorage->GetQuiz(quizType);
        // None of what came could be played, as when the backend lacks the pictures of what it sends. While it sends
        // quizzes, the next may do.
        const bool isWorthAnotherRefill = !quiz && received > 0 && refills < MOST_REFILLS_PER_QUIZ;
        if (!isWorthAnotherRefill) {
            break;
        }
        received = co_await TopUp(quizType, LIMIT);
    }
    if (!quiz) {
        Logger().Error("Failed to get quizzes from storage and API for type: {}", quizType);
    }
    co_return quiz;
}

// All or nothing: the caller gets `amount` quizzes or an empty list. Asked for 3 with 5
// candidates, of which 2 have their pictures, it gives none.
Task<QuizList> QuizService::GetRandomQuizzes(int amount, std::vector<IxQuizCategory> exclude) {
    QuizList candidates = co_await _quizStorage->GetStoredQuizzes();
    std::erase_if(candidates,
                  [&](const auto& quiz) { return std::ranges::count(exclude, quiz->Category) || !IsPlayable(*quiz); });
    if (std::ssize(candidates) < amount) {
        co_return {};
    }
    Random::Shuffle(candidates);
    // The partition is stable, so easy quizzes come first and each group keeps its shuffled order.
    std::ranges::stable_partition(candidates, [](const auto& quiz) { return quiz->Difficulty == IxDifficulty::Easy; });

    QuizList picked;
    for (const auto& quiz : candidates) {
        if (std::ssize(picked) >= amount) {
            break;
        }
        // Loaded one candidate at a time, so no pictures are read once the amount is reached.
        const bool hasQuestionImages = co_await _quizStorage->LoadQuestionImages(quiz->Question);
        const bool hasAnswerImages = co_await _quizStorage->LoadAnswerImages(quiz->Answer);
        if (hasQuestionImages && hasAnswerImages) {
            picked.push_back(quiz);
        }
    }
    co_return std::ssize(picked) < amount ? QuizList() : picked;
}

Task<> QuizService::DeleteQuiz(IxQuizCategory category, std::string quizId) {
    return _quizStorage->DeleteQuiz(category, std::move(quizId));
}

Task<> QuizService::UpdateQuizStorage() {
    Services::Get<INewProfilerService>()->StartProfile(Constants::Benchmarking::StartupQuizDownloadTagName);
    // Refill catches standard exceptions and returns 0, so a failed download still reaches
    // EndProfile.
    co_await UpdateQuizStorages({REFILL_ORDER.begin(), REFILL_ORDER.end()}, Constants::Board::MAX_STORED_QUESTIONS);
    Services::Get<INewProfilerService>()->EndProfile(Constants::Benchmarking::StartupQuizDownloadTagName);
}

Task<> QuizService::UpdateQuizStorage(IxQuizCategory quizType, int limit) {
    co_await TopUp(quizType, limit);
}

Task<> QuizService::UpdateQuizStorages(std::vector<IxQuizCategory> quizTypes, int limit) {
    Logger().Info("{} Updating quiz storage for {} categories", LogChannel::Quizzes, quizTypes.size());
    co_await Refill(std::move(quizTypes), limit);
}

Task<int> QuizService::TopUp(IxQuizCategory quizType, int limit) {
    Logger().Info("{} Updating quiz storage for {}", LogChannel::Quizzes, quizType);
    return Refill({quizType}, limit);
}

// Returns how many quizzes the backend sent, including those deleted again for want of a picture;
// 0 means that nothing was missing, nothing came or something failed. The parameters are taken by
// value because the coroutine can outlive the caller's temporaries, such as the list TopUp builds.
Task<int> QuizService::Refill(std::vector<IxQuizCategory> categories, int limit) {
    try {
        const std::vector<IxQuizRequest> requests = co_await RequestsToFill(categories, limit);
        if (requests.empty()) {
            co_return 0;
        }
        const int areaId = Services::Get<IProgressionService>()->Get()->AreaInfo.Id;
        QuizList received = co_await QuizzesApi().GetRandomAreaQuizzes(requests, areaId);
        std::erase(received, nullptr);
        for (const IxQuizCategory category : categories) {
            // Saved before the pictures are fetched, so a failure during the downloads leaves the
            // quizzes in the store.
            co_await _quizStorage->SaveQuizzes(category, received);
        }
        const QuizList lacking = co_await UpdateQuizImages(received);
        for (const auto& quiz : lacking) {
            // Its picture would be asked for again when its turn comes, and be lacking all the same.
            if (std::ranges::count(categories, quiz->Category)) {
                co_await _quizStorage->DeleteQuiz(quiz->Category, quiz->Id);
            }
        }
        co_return static_cast<int>(received.size());
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to update quiz storage", LogChannel::Quizzes), error);
    }
    co_return 0;
}

// With a limit of 10 and 7 stored, it asks for 3 and lists the 7 ids to exclude, so that they are
// not sent again. A full category gets no request.
Task<std::vector<IxQuizRequest>> QuizService::RequestsToFill(std::vector<IxQuizCategory> categories, int limit) {
    std::vector<IxQuizRequest> requests;
    for (const IxQuizCategory category : categories) {
        const QuizList stored = co_await _quizStorage->GetStoredQuizzes(category);
        const int missing = limit - static_cast<int>(stored.size());
        if (missing <= 0) {
            continue;
        }
        IxQuizRequest request{.Category = category, .Amount = missing, .UserId = UserId()};
        for (const auto& quiz : stored) {
            request.Exclude.push_back(quiz->Id);
        }
        requests.push_back(std::move(request));
    }
    co_return requests;
}

Task<> QuizService::GetBundledQuizzes() {
    const std::vector<std::string> keys = Resources().List<BundledQuiz>("BundledQuizzes");
    if (keys.empty()) {
        Logger().Warning("{} Could not find bundled quizzes.", LogChannel::Quizzes);
        co_return;
    }
    QuizList quizzes;
    std::set<IxQuizCategory> categories;
    for (const std::string& key : keys) {
        quizzes.push_back(Resources().Get<BundledQuiz>(key)->ToIxQuiz());
        categories.insert(quizzes.back()->Category);
    }
    std::vector<Task<>> saves;
    for (const IxQuizCategory category : categories) {
        saves.push_back(_quizStorage->SaveQuizzes(category, quizzes));
    }
    co_await WhenAll(std::move(saves));
    _quizStorage->CopyImages(PictureIdsOf(quizzes));
    Logger().Info("{} Unbundled {} quizzes.", LogChannel::Onboarding, quizzes.size());
}

// Caches the pictures of the given quizzes and returns those that must go: the ones whose custom
// picture the backend answered without. Flags and outlines are cached too, but do not count
// towards that list.
Task<QuizList> QuizService::UpdateQuizImages(QuizList quizzes) {
    // These are dropped when their turn comes, and may lack the very places that are read here.
    std::erase_if(quizzes, [](const auto& quiz) { return !IsPlayable(*quiz); });
    for (const auto& quiz : quizzes) {
        co_await CacheFlagsAndOutline(quiz);
    }
    const std::vector<std::string> lacking = co_await GetQuizImages(PictureIdsOf(quizzes));
    // Keeps the lacking quizzes and drops the rest, matching by picture id, so two quizzes with
    // the same missing picture are both returned.
    std::erase_if(quizzes, [&](const std::shared_ptr<IxQuiz>& quiz) {
        const auto question = quiz->QuestionAs<IxQuizQuestionCustomImage>();
        return !question || !std::ranges::count(lacking, question->CustomImageUrl);
    });
    co_return quizzes;
}

Task<> QuizService::CacheFlagsAndOutline(std::shared_ptr<IxQuiz> quiz) {
    if (const auto flag = quiz->QuestionAs<IxQuizQuestionFlag>()) {
        co_await CacheFlag(flag->Location);
    } else if (const auto outline = quiz->QuestionAs<IxQuizQuestionOutline>()) {
        const IxLocation& place = *outline->Location;
        co_await _quizStorage->ValidateOutlineCacheFor(place.CountryCode.value_or(""), place.OutlineUrl.value_or(""));
    }
    // Not part of the chain above: flags can be the options whatever the question is.
    if (const auto flags = quiz->AnswerAs<IxQuizAnswerFlagOptions>()) {
        for (const auto& place : flags->LocationOptions) {
            co_await CacheFlag(place);
        }
    }
}

Task<> QuizService::CacheFlag(std::shared_ptr<IxLocation> place) {
    return _quizStorage->ValidateFlagCacheFor(place->CountryCode.value_or(""), place->FlagUrl.value_or(""));
}

// Downloads what the store does not have and returns the ids that the backend answered without a
// picture. An id that got no answer is left out of that list, so its quiz stays stored and is not
// deleted over a lost connection.
Task<std::vector<std::string>> QuizService::GetQuizImages(std::vector<std::string> imageIds) {
    std::vector<std::string> lacking;
    if (imageIds.empty()) {
        co_return lacking;
    }
    const std::vector<std::string> stored = _quizStorage->GetStoredImageIds();
    std::set<std::string> known(stored.begin(), stored.end());
    IQuizStorage::Images downloaded;
    for (const std::string& id : imageIds) {
        // `known` starts with the stored ids and grows with each one seen, so for a, b, a with b
        // stored, a is asked for once.
        if (IsBlank(id) || !known.insert(id).second || !_quizStorage->HasPlaceFor(id)) {
            continue;
        }
        IxResponse<std::string> answer = co_await QuizzesApi().GetQuizImage(id);
        if (answer.Success && !answer.Data.empty()) {
            downloaded.emplace_back(id, std::move(answer.Data));
        } else if (!answer.IsUnanswered()) {
            lacking.push_back(id);
        }
    }
    co_await _quizStorage->SaveImages(std::move(downloaded));
    co_return lacking;
}

Task<std::shared_ptr<QuizResult>> QuizService::EvaluateAnswer(PlayerAnswer playerAnswer, std::shared_ptr<IxQuiz> quiz,
                                                              MiniGameMode mode) {
    const Verdict verdict = Judge(playerAnswer, Require(quiz));
    // With cheats on, every answer counts as right and earns the win reward and goal progress, but
    // no report is stored or sent.
    const bool isCheating = AreCheatsEnabled();
    const auto result = std::make_shared<QuizResult>();
    result->IsCorrect = verdict.IsCorrect || isCheating;
    result->SubmittedAnswer = playerAnswer.SubmittedAnswer;
    result->Mode = mode;

    if (result->IsCorrect) {
        Services::Get<IGoalService>()->UpdateGoalProgress(GoalType::QuizAnsweredCorrectly, 1);
    }
    if (!isCheating) {
        // Waits for the report to be stored and for the attempt to send it, before the coins are
        // set and the listeners told.
        co_await SaveResult(result->SubmittedAnswer, verdict.Result, quiz->Id, result->IsCorrect);
    }
    const int coins =
        result->IsCorrect ? static_cast<int>(Constants::Quiz::WIN_BASE_REWARD) : Constants::Quiz::LOSE_BASE_REWARD;
    result->RewardBundle = RewardBundle::Create({.Coins = coins});
    // Raised last, with the reward bundle in place, so listeners get a complete result.
    AnswerEvaluated.Raise(result);
    co_return result;
}

Task<> QuizService::SaveResult(int submittedAnswer, int result, std::string quizId, bool isCorrect) {
    co_await _quizStorage->SaveQuizResult(QuizResultReport{
        .QuizId = std::move(quizId),
        .Result = result,
        .IsCorrect = isCorrect,
        .SubmittedAnswer = submittedAnswer,
    });
    co_await ReportQuizResults();
}

Task<> QuizService::ReportQuizResults() {
    // Held until the method ends. Two uploads at once could read the same reports, send them twice
    // and remove twice as many as they read.
    const auto turn = co_await _uploading.Acquire();
    const std::vector<QuizResultReport> reports = co_await _quizStorage->GetQuizResults();
    if (reports.empty()) {
        co_return;
    }
    if (co_await QuizzesApi().ReportQuizResults({.UserId = UserId(), .Results = reports})) {
        // Removes as many as were sent. If 3 were read and a fourth was saved meanwhile, 1 stays
        // for the next upload.
        co_await _quizStorage->RemoveQuizResults(static_cast<int>(reports.size()));
    }
}

} // namespace kelmora
