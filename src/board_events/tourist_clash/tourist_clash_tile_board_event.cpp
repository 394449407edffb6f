/*
 * Runs the contest from the board's side. A move towards the tile readies the popups; stopping
 * there fetches quizzes and co-explorers, builds the rounds and shows the popup, whose closing
 * leads to OnTouristClashCompleted for the clean-up, reset and payment. TakeOver at the start is
 * answered by HandBack on completion and on failure, or by EndWithoutQuizzes. Work is spread over
 * coroutines, so the board may go while one is suspended: _context tells whether it has, and the
 * popup handlers keep the event alive. Rounds and popup both address _roundPictures by round
 * index.
 */
#include "board_events/tourist_clash/tourist_clash_tile_board_event.hpp"

#include "board/model/tile_type_extensions.hpp"
#include "board/service/current_board.hpp"
#include "board/service/saved_stats.hpp"
#include "board_events/tile_event_steps.hpp"
#include "content/assets/asset_services.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "quiz/popup/quiz_pictures.hpp"
#include "quiz/service/quiz_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/co_explorers/co_explorer_service.hpp"

#include <map>

namespace kelmora {

namespace {

constexpr const char* EVENT_TYPE = "DurovodIzavo";
constexpr int FRESH_CHEST_AMOUNT = 50000;

/// The categories keep the order of their first appearance.
std::vector<std::shared_ptr<IxQuiz>> GroupedByCategory(std::vector<std::shared_ptr<IxQuiz>> quizzes) {
    // Each pass gathers one category behind those already done and moves on to the first quiz of
    // another: A, B, A, C becomes A, A, B, C. At least the quiz at rest matches, so the loop
    // advances.
    for (auto rest = quizzes.begin(); rest != quizzes.end();) {
        const IxQuizCategory category = (*rest)->Category;
        rest = std::stable_partition(rest, quizzes.end(), [&](const auto& quiz) { return quiz->Category == category; });
    }
    return quizzes;
}

// A failure here must not cost the player the prize.
Task<> DeletePlayedQuizzes(std::shared_ptr<TouristClashPopupResult> result) {
    for (size_t round = 0; round < result->QuizResults.size(); ++round) {
        // Results stand at the same index as their quizzes, so rounds that were not played keep
        // theirs. The try sits inside the loop so that one failure does not stop the remaining
        // deletions.
        try {
            const auto quiz = result->PreparedQuizzes.at(round);
            co_await Services::Get<IQuizService>()->DeleteQuiz(quiz->Category, quiz->Id);
        } catch (const std::exception& error) {
            Logger().Error(fmt::format("{} Failed to delete a quiz of the contest.", LogChannel::Board), error);
        }
    }
}

BoardEventResult ToEventResult(const TouristClashPopupResult& result) {
    // Rounds answered correctly are counted, so three right answers and a wrong one give 3.
    const auto completedRounds = std::ranges::count_if(result.QuizResults, &TileQuizPopupResult::Success);
    return {.EventTileType = TileType::DurovodIzavo,
            .RewardBundle = result.RewardBundle,
            .Success = result.Success,
            .DidQuit = result.DidQuit,
            .CompletedRounds = static_cast<int>(completedRounds)};
}

// The contest goes first, so that it does not score the round.
void BreakOffContest() {
    const auto popups = Services::Get<IPopupManager>();
    for (const PopupType type : {PopupType::DurovodIzavo, PopupType::QuizEvent}) {
        if (popups->IsPopupActive(type)) {
            // For the contest, the null result makes OnTouristClashCompleted return early, which
            // leaves the chest and the stored quizzes alone.
            popups->Hide(type, nullptr);
        }
    }
}

} // namespace

void TouristClashTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerStoppedOnTile.Add(this, &TouristClashTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Add(this, &TouristClashTileBoardEvent::OnMoveToInitiated);
}

void TouristClashTileBoardEvent::Cleanup() {
    Events::Board::PlayerStoppedOnTile.Remove(this, &TouristClashTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Remove(this, &TouristClashTileBoardEvent::OnMoveToInitiated);
    // PrepareContest reads this null after its awaits as the sign that the board has gone.
    _context = nullptr;
}

void TouristClashTileBoardEvent::OnMoveToInitiated(int index) {
    if (_context->Tiles.at(index).Type != TileType::DurovodIzavo) {
        return;
    }
    // The quizzes are not chosen yet; each round's pictures come along with it, in place of what the last quiz drew.
    const auto popups = Services::Get<IPopupManager>();
    popups->Prepare(PopupType::DurovodIzavo);
    popups->Prepare(PopupType::QuizEvent, Task<Readied>());
}

Task<> TouristClashTileBoardEvent::OnPlayerStoppedOnTile(int index) {
    if (CurrentBoard()->Pin()->GetCurrentTile().Type != TileType::DurovodIzavo) {
        co_return;
    }
    TileEventSteps::TakeOver();
    try {
        co_await PrepareContest(index);
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to prepare the contest.", LogChannel::Board), error);
        TileEventSteps::HandBack();
    }
}

Task<> TouristClashTileBoardEvent::PrepareContest(int tileIndex) {
    constexpr int QUIZ_COUNT = Constants::Quiz::TOURIST_CLASH_QUIZ_COUNT;
    const Quizzes quizzes = co_await Services::Get<IQuizService>()->GetRandomQuizzes(QUIZ_COUNT, _excludedCategories);
    if (std::ssize(quizzes) < QUIZ_COUNT) {
        Logger().Error("Run Durovod Izavo Event FAILED: Store doesn't have enough quizzes.");
        TileEventSteps::EndWithoutQuizzes();
        co_return;
    }
    Rounds rounds = co_await PrepareRounds(quizzes);
    auto coExplorers = co_await Services::Get<ICoExplorerService>()->GetCoExplorers();
    // Cleanup may have run during the awaits above; without a board the prepared rounds are
    // dropped.
    if (_context) {
        OpenContest(tileIndex, std::move(coExplorers), std::move(rounds));
    } else {
        TileEventSteps::HandBack();
    }
}

// Each round readies its question's pictures, map, backdrop and host as the one before it shows its quiz, the first
// at once: three themes' backdrops and five questions' art together would hold tens of megabytes that no frame draws.
Task<TouristClashTileBoardEvent::Rounds> TouristClashTileBoardEvent::PrepareRounds(Quizzes quizzes) {
    _roundPictures = {};
    Rounds rounds;
    std::vector<ReadiedInTurn::Readying> readyings;
    std::map<ThemeName, std::shared_ptr<MiniGameTheme>> themes;
    // This order is the order of play, and rounds and readyings are filled in step so that one
    // index fits both.
    for (const auto& quiz : GroupedByCategory(std::move(quizzes))) {
        const TileType tileType = TileTypeExtensions::ToTileType(quiz->Category);
        auto& theme = themes[TileTypeExtensions::ToThemeName(tileType)];
        // Rounds with the same theme share one loaded instance. The reference into the map stays
        // valid across the co_await because std::map does not move its elements.
        if (!theme) {
            theme = co_await TileEventSteps::GetTheme(tileType);
        }
        // Nothing is readied here. The closure takes quiz and theme by value since it runs after
        // this loop has moved on.
        readyings.emplace_back([quiz, theme] { return ReadyPictures(quiz, theme); });
        rounds.push_back(CreateRound(quiz, theme, rounds.size()));
    }
    _roundPictures = ReadiedInTurn(std::move(readyings));
    co_return rounds;
}

Task<Readied> TouristClashTileBoardEvent::ReadyPictures(std::shared_ptr<IxQuiz> quiz,
                                                        std::shared_ptr<MiniGameTheme> theme) {
    try {
        co_return co_await QuizPictures::Ready(std::move(quiz), std::move(theme));
    } catch (const std::exception&) {
        // The round's popup meets the same fault, and reports it.
        co_return {};
    }
}

std::shared_ptr<MiniGamePopupContext> TouristClashTileBoardEvent::CreateRound(std::shared_ptr<IxQuiz> quiz,
                                                                              std::shared_ptr<MiniGameTheme> theme,
                                                                              size_t index) {
    const auto round = std::make_shared<MiniGamePopupContext>(std::move(quiz), std::move(theme));
    round->SkipReward = true;
    round->Mode = MiniGameMode::NoStreak;
    round->RequestInAnimation.Add([self = SharedFrom(this), index] { self->_roundPictures.Begin(index); });
    // The round owns this handler, so a shared pointer to itself would form a cycle and keep it
    // from being freed. The locked pointer then keeps the round alive while the answer is being
    // evaluated.
    round->AnswerGiven.Add([self = SharedFrom(this), weakRound = std::weak_ptr(round)](PlayerAnswer answer) {
        self->EvaluateAnswerAction(std::move(answer), weakRound.lock());
    });
    return round;
}

void TouristClashTileBoardEvent::OpenContest(int tileIndex, std::vector<IxCoExplorerGroupMember> coExplorers,
                                             Rounds rounds) {
    int chest = SavedStats::Value(StatsType::TouristClashAmount);
    const auto bonuses = CurrentBoard()->TileBonuses();
    const bool hasMultiplier = bonuses->TryGetRewardType(tileIndex) == RewardType::RewardMultiplier;
    if (hasMultiplier) {
        // The multiplied chest goes into the popup as the amount paid to a winner; the saved value
        // is not touched here.
        chest = bonuses->GetTouristClashTileBonus(tileIndex, chest);
    }

    const auto contest =
        std::make_shared<TouristClashPopupContext>(std::move(coExplorers), chest, std::move(rounds), hasMultiplier);
    contest->RoundPictures = [self = SharedFrom(this)](size_t round) {
        const auto& readyings = self->_roundPictures.Readyings();
        // An index past the last round, or readyings already released, gives an empty task.
        return round < readyings.size() ? readyings[round] : Task<Readied>();
    };
    // The popup holds the event, so that the prize is paid even if the board is replaced beneath it.
    contest->OnClosed.Add([self = SharedFrom(this)](std::shared_ptr<TouristClashPopupResult> result) {
        self->OnTouristClashCompleted(std::move(result));
    });
    TileEventSteps::ReportStarted(EVENT_TYPE);
    Services::Get<IPopupManager>()->Show(contest, false);
}

Task<> TouristClashTileBoardEvent::EvaluateAnswerAction(PlayerAnswer answer,
                                                        std::shared_ptr<MiniGamePopupContext> ctx) {
    try {
        const auto result = co_await Services::Get<IQuizService>()->EvaluateAnswer(answer, ctx->Quiz, ctx->Mode);
        ctx->AnswerEvaluated.Raise(result);
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to evaluate an answer of the contest.", LogChannel::Board), error);
        // Without an evaluation AnswerEvaluated is not raised, so the round would have no outcome
        // to go on with; both popups are hidden instead.
        BreakOffContest();
    }
}

Task<> TouristClashTileBoardEvent::OnTouristClashCompleted(std::shared_ptr<TouristClashPopupResult> result) {
    // The steps down to the unloading come before the null check because a contest that broke off
    // needs them too.
    _roundPictures = {};
    TileEventSteps::HandBack();
    Services::Get<IQuizAssetService>()->UnloadQuizAssets();
    if (!result) {
        co_return;
    }
    co_await DeletePlayedQuizzes(result);
    TileEventSteps::ReportCompleted(EVENT_TYPE, ToEventResult(*result));
    // The chest starts over after a win, a loss or a quit alike; a result is all that is needed.
    SavedStats::Set(StatsType::TouristClashAmount, FRESH_CHEST_AMOUNT);
    if (result->RewardBundle && result->RewardBundle->BaseCoins() > 0) {
        TileEventSteps::Pay(result->RewardBundle);
    }
    // Comes last, after the deletions, so that a slow or failing update cannot hold up the
    // payment.
    co_await Services::Get<IQuizService>()->UpdateQuizStorage();
}

} // namespace kelmora
