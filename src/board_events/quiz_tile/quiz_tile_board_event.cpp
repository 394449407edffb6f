/*
 * Carries a quiz from the start of a move to its payout. The move starts a fetch that is held in a
 * shared task; the stop closes the doors, and once they are shut the quiz is awaited, checked for
 * its category and shown in a popup. Answers are evaluated asynchronously, and closing the popup
 * clears the held state, releases the locks and pays. Since much can change during each wait, the
 * code after one checks whether its fetch or popup is still the current one.
 */
#include "board_events/quiz_tile/quiz_tile_board_event.hpp"

#include "board/events/board_analytics.hpp"
#include "board/model/tile_type_extensions.hpp"
#include "board/service/current_board.hpp"
#include "board_events/tile_event_steps.hpp"
#include "content/assets/asset_services.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "quiz/popup/image_seekr_context.hpp"
#include "quiz/popup/mini_game_popup_context.hpp"
#include "quiz/popup/quiz_pictures.hpp"
#include "quiz/service/quiz_service.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/transitions/transition_service.hpp"

namespace kelmora {

namespace {

/// Lets the doors open before the question comes in and its timer starts.
constexpr float ENTRY_DELAY_SECONDS = 0.85f;

// Image tiles use the ImageSeekr popup and need no theme; the other quiz tiles use the quiz popup
// with a theme.
bool IsImageTile(TileType type) {
    return type == TileType::ImageSeekrCities || type == TileType::ImageSeekrPlaces;
}

} // namespace

void QuizTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    using enum TileType;
    _context = std::move(context);
    _compatibleTileTypes = {
        Flags,           Countries,     ContinentAfrica,  ContinentNorthAmerica, ContinentSouthAmerica,
        ContinentEurope, ContinentAsia, ContinentOceania, ImageSeekrCities,      ImageSeekrPlaces,
        Distance};
    Events::Board::PlayerStoppedOnTile.Add(this, &QuizTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Add(this, &QuizTileBoardEvent::OnMoveToInitiated);
}

void QuizTileBoardEvent::Cleanup() {
    Events::Board::PlayerStoppedOnTile.Remove(this, &QuizTileBoardEvent::OnPlayerStoppedOnTile);
    Events::Board::MoveToInitiated.Remove(this, &QuizTileBoardEvent::OnMoveToInitiated);
}

// Takes the index of the tile the pawn is heading for, before it gets there. For a distance tile
// the quiz is fetched too, but no doors, pictures or popup are readied, as none will be shown.
void QuizTileBoardEvent::OnMoveToInitiated(int index) {
    const TileType type = _context->Tiles.at(index).Type;
    if (!_compatibleTileTypes.contains(type)) {
        return;
    }
    const QuizTask fetch = GetQuiz(TileTypeExtensions::ToQuizCategory(type));
    if (type != TileType::Distance) {
        const auto popups = Services::Get<IPopupManager>();
        ReadyDoorsFor(type);
        _readyPictures = ReadyPictures(type, fetch);
        popups->Prepare(IsImageTile(type) ? PopupType::ImageSeekr : PopupType::QuizEvent, _readyPictures);
    }
}

void QuizTileBoardEvent::OnPlayerStoppedOnTile(int index) {
    const TileType type = _context->Tiles.at(index).Type;
    if (!_compatibleTileTypes.contains(type)) {
        return;
    }
    // Returns before TakeOver, so a distance tile takes no locks and closes no doors.
    if (type == TileType::Distance) {
        Events::Board::DistanceTileLanded.Raise();
        return;
    }
    TileEventSteps::TakeOver();
    const auto doors = std::make_shared<SlidingDoorsTransitionContext>(type);
    // The doors hold the event, so that they are opened again even if the board is replaced behind them.
    doors->TransitionInCompleted.Add(
        [self = SharedFrom(this), type, index] { self->OnTransitionInCompleted(type, index); });
    Services::Get<ITransitionService>()->TransitionIn(doors);
}

Task<> QuizTileBoardEvent::OnTransitionInCompleted(TileType tileType, int tileIndex) {
    try {
        co_await OpenQuiz(tileType, tileIndex);
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to open the quiz of a {} tile.", LogChannel::Board, tileType), error);
        ForgetQuiz();
        // No popup will close after a failure, so the locks have to be released here.
        TileEventSteps::HandBack();
    }
    // Stands after the try block so that the doors open again on every outcome: a shown popup, no
    // quiz, or an error.
    Services::Get<ITransitionService>()->TransitionOut();
}

QuizTileBoardEvent::QuizTask QuizTileBoardEvent::GetQuiz(IxQuizCategory quizType) {
    if (_quizTask) {
        return _quizTask;
    }
    const QuizTask fetch = Services::Get<IQuizService>()->GetQuiz(quizType);
    // Held before ForgetOnFailure is started, which compares against the held task and could not
    // clear it if the fetch had already failed.
    _quizTask = fetch;
    _quizTaskCategory = quizType;
    ForgetOnFailure(fetch);
    return fetch;
}

Task<> QuizTileBoardEvent::ForgetOnFailure(QuizTask fetch) {
    try {
        co_await fetch;
    } catch (const std::exception& error) {
        Logger().Warning("{} Failed to fetch a quiz: {}", LogChannel::Board, error.what());
        // The held task may have been replaced or dropped during the wait, and a late failure must
        // not clear a newer fetch. Callers that await the same fetch still get the exception
        // themselves.
        if (_quizTask == fetch) {
            _quizTask = {};
        }
    }
}

// What is held may have been fetched for another tile: a distance tile leaves its fetch behind. One for this category
// that found none has already tried all that the quiz service tries.
QuizTileBoardEvent::QuizTask QuizTileBoardEvent::GetQuizOfCategory(IxQuizCategory quizType) {
    if (_quizTask) {
        // Read before the wait, since the held category may change during it.
        const bool isForThisCategory = _quizTaskCategory == quizType;
        const auto held = co_await GetQuiz(quizType);
        // A found quiz is judged by its own category, an empty result by what it was fetched for.
        // A quiz left by a distance tile is dropped when the pawn stops on Flags, and a Flags quiz
        // is fetched; an empty result of a Flags fetch is returned as it is.
        if (held ? held->Category == quizType : isForThisCategory) {
            co_return held;
        }
        _quizTask = {};
    }
    co_return co_await GetQuiz(quizType);
}

Task<Readied> QuizTileBoardEvent::ReadyPictures(TileType tileType, QuizTask fetch) {
    try {
        const auto quiz = co_await fetch;
        // GetQuiz may have handed over a fetch made for another tile, whose pictures would be of
        // no use here.
        if (!quiz || quiz->Category != TileTypeExtensions::ToQuizCategory(tileType)) {
            co_return {};
        }
        const auto theme = IsImageTile(tileType) ? nullptr : co_await TileEventSteps::GetTheme(tileType);
        co_return co_await QuizPictures::Ready(quiz, theme);
    } catch (const std::exception&) {
        co_return {};
    }
}

Task<> QuizTileBoardEvent::OpenQuiz(TileType tileType, int tileIndex) {
    const IxQuizCategory quizType = TileTypeExtensions::ToQuizCategory(tileType);
    // From here on a non-null quiz marks the event as being played, which EvaluateAnswerAction
    // relies on.
    _quiz = co_await GetQuizOfCategory(quizType);
    if (!_quiz) {
        Logger().Error("There is no stored quiz for this type and we failed to fetch one: {}", quizType);
        // Drops the empty fetch as well, so that the next move starts a new one.
        ForgetQuiz();
        TileEventSteps::EndWithoutQuizzes();
        co_return;
    }

    // The tile type is taken now, and this result is copied into the close handler, which fills in
    // the rest.
    const BoardEventResult result{.EventTileType = CurrentBoard()->Pin()->GetCurrentTile().Type};
    _quizEventContext = {_quiz, nullptr};
    if (IsImageTile(tileType)) {
        _popupContext = GetImageSeekrPopupContext(tileIndex, result);
    } else {
        _quizEventContext.Theme = co_await TileEventSteps::GetTheme(tileType);
        _popupContext = GetMinigameQuizPopupContext(tileIndex, result);
    }
    Services::Get<IPopupManager>()->Show(_popupContext, false);
    AnalyticsExtensions::QuizStarted(*Services::Get<IAnalyticsService>(), TileEventSteps::EventString(_popupContext),
                                     *_quiz);
    // The popup is shown behind the doors and told to animate in 0.85 s later. This method does
    // not wait for that, so the doors start to open meanwhile.
    _entryDelay =
        Delay::For(this, ENTRY_DELAY_SECONDS).OnComplete([this] { _popupContext->RequestInAnimation.Raise(); });
}

// A template, since the quiz popup's context has an `AnswerGiven` of its own.
template <class Context>
std::shared_ptr<TileQuizPopupContext> QuizTileBoardEvent::Connect(std::shared_ptr<Context> context, int tileIndex,
                                                                  const BoardEventResult& result) {
    // Reads the popup context when the answer comes, since the member is assigned only after this
    // method has returned.
    context->AnswerGiven.Add(this, [this](PlayerAnswer answer) { EvaluateAnswerAction(answer, _popupContext); });
    context->OnClosed.Add(this, [this, result](const auto& popupResult) { OnPopupClosed(popupResult, result); });
    return CurrentBoard()->TileBonuses()->GetQuizTileBonus(std::move(context), tileIndex);
}

std::shared_ptr<TileQuizPopupContext> QuizTileBoardEvent::GetMinigameQuizPopupContext(int tileIndex,
                                                                                      const BoardEventResult& result) {
    const auto context = std::make_shared<MiniGamePopupContext>(_quizEventContext.Question, _quizEventContext.Theme);
    return Connect(context, tileIndex, result);
}

std::shared_ptr<TileQuizPopupContext> QuizTileBoardEvent::GetImageSeekrPopupContext(int tileIndex,
                                                                                    const BoardEventResult& result) {
    return Connect(std::make_shared<ImageSeekrContext>(_quizEventContext.Question), tileIndex, result);
}

Task<> QuizTileBoardEvent::EvaluateAnswerAction(PlayerAnswer answer, std::shared_ptr<TileQuizPopupContext> context) {
    // The popup may close while the answer is evaluated. ForgetQuiz then nulls the quiz, and a
    // later quiz has a different context, so a late result reaches neither.
    const auto isStillOpen = [this, context] { return _quiz && _popupContext == context; };
    try {
        const auto quizResult =
            co_await Services::Get<IQuizService>()->EvaluateAnswer(answer, _quiz, MiniGameMode::Default);
        if (context->TileBonusMultiplier > 0) {
            // Has to be set before the result is raised, as ImageSeekrResult applies the tile
            // bonus to the result it is given. A multiplier of 0 sets none.
            quizResult->RewardBundle->SetBonus(CoinBonusType::TileBonus,
                                               static_cast<float>(context->TileBonusMultiplier));
        }
        if (isStillOpen()) {
            context->AnswerEvaluated.Raise(quizResult);
        }
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to evaluate an answer.", LogChannel::Board), error);
        if (isStillOpen()) {
            Services::Get<IPopupManager>()->Hide(context->Type(), nullptr);
        }
    }
}

void QuizTileBoardEvent::OnPopupClosed(const std::shared_ptr<TileQuizPopupResult>& popupResult,
                                       BoardEventResult result) {
    Services::Get<IQuizAssetService>()->UnloadQuizAssets();
    // Comes from the event context, which keeps the question after ForgetQuiz. A null popup result
    // leaves the reward and success as OpenQuiz created them.
    result.QuizData = _quizEventContext.Question;
    if (popupResult) {
        result.RewardBundle = popupResult->RewardBundle;
        result.Success = popupResult->Success;
    }
    // Must come before OnEventCompleted, which unlocks the input: a new move would otherwise find
    // the held task and be given the quiz just played.
    ForgetQuiz();
    OnEventCompleted(result);
}

void QuizTileBoardEvent::OnEventCompleted(const BoardEventResult& result) {
    TileEventSteps::HandBack();
    TileEventSteps::Pay(result.RewardBundle);
    TileEventSteps::ReportCompleted(EnumName(result.QuizData->Category), result);
}

void QuizTileBoardEvent::ForgetQuiz() {
    // Stops a pending entry animation from being raised on a popup whose quiz is over.
    _entryDelay.Kill();
    _quiz = nullptr;
    _quizTask = {};
    _readyPictures = {};
}

} // namespace kelmora
