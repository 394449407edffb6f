/*
 * Runs a trail of tiles on which each right answer moves the pawn one tile on. The saved tile
 * index is the shared state: it is set back to a checkpoint when the context arrives, and moved on
 * by `Step`. A quiz is opened behind clouds, and its result comes back through `OnQuizClosed` to
 * `OnEventCompleted`, which either steps on or returns to the main board. Checkpoints hold no
 * quiz; they pay a reward and step on by themselves. The controls are locked during each of these
 * phases and released by a delay.
 */
#include "board/location/board_location_view.hpp"

#include "board/events/board_analytics.hpp"
#include "board/location/board_location_service.hpp"
#include "board/model/tile_type_extensions.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/service/saved_stats.hpp"
#include "board/tiles/tile.hpp"
#include "board/view/board_view_context.hpp"
#include "content/assets/asset_services.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "player/rewards/reward_service.hpp"
#include "quiz/popup/mini_game_popup_context.hpp"
#include "quiz/service/quiz_service.hpp"
#include "ui/animation/hud_bar_animator.hpp"
#include "ui/controls/ticket_progress_bar.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/transitions/transition_service.hpp"
#include "ui/widgets/wallet_widget.hpp"

namespace kelmora {

namespace {

constexpr TileType QUIZ_TILE = TileType::LocationMiniGameQuiz;
constexpr int CHECKPOINT_COINS = 1000;
constexpr int CHECKPOINT_TICKETS = 10;

constexpr float FIRST_CONTROL_SECONDS = 1;
constexpr float FIRST_STEP_SECONDS = 2;
constexpr float STEP_SECONDS = 1;
constexpr float REWARD_SECONDS = 4;
constexpr float RETURN_SECONDS = 1;
constexpr float QUIZ_ENTRY_SECONDS = 0.85f;

int CurrentTileIndex() {
    return SavedStats::Record()->AreaInfo.LocationMiniGameProgress.CurrentTileIndex;
}

// Commits at once, so that a step already taken survives leaving the board.
void SetCurrentTileIndex(int index) {
    SavedStats::Record()->AreaInfo.LocationMiniGameProgress.CurrentTileIndex = index;
    SavedStats::Commit();
}

bool IsCheckpoint(const Ref<Tile>& tile) {
    return tile->GetTileType() == TileType::LocationMiniGameCheckpoint;
}

} // namespace

void BoardLocationView::OnCreate() {
    View::OnCreate();
    // The search includes inactive nodes, so a pawn that starts hidden is found too. It stays
    // hidden until it stands on its tile.
    _pawn = GetNode().GetScene().Find<PlayerPawn>(Inactive::Include);
    _pawn->SetActive(false);
}

void BoardLocationView::OnContextSet(std::shared_ptr<BoardLocationViewContext>) {
    ResetPositionToPreviousCheckpoint();
}

void BoardLocationView::OnShow() {
    SetControlsUsable(false);
    _buttonStart->Clicked.Add(this, &BoardLocationView::OnStartPressed);
    ShowPinAtCurrentPosition();
    SetupRewardService();
    // This checkpoint is only the starting point, so the pawn leaves it without a reward.
    if (IsCheckpoint(GetCurrentTile())) {
        JumpToNextTile(FIRST_STEP_SECONDS, {});
    } else {
        ReleaseControlsAfter(FIRST_CONTROL_SECONDS, {});
    }
}

void BoardLocationView::Cleanup() {
    _buttonStart->Clicked.Clear();
    Services::Get<IRewardService>()->SingleTicketReachedTarget.RemoveAll(this);
    Services::Get<IBoardLocationService>()->Clear();
}

// With checkpoints on tiles 0, 4 and 8, the last, a saved 6 becomes 4 and a saved 8 becomes 0.
// Without a checkpoint at or behind it, the clamped index stays. There must be at least one tile,
// as the clamp needs an upper bound of 0 or more.
void BoardLocationView::ResetPositionToPreviousCheckpoint() {
    const int last = static_cast<int>(_tiles.size()) - 1;
    int index = std::clamp(CurrentTileIndex(), 0, last);
    for (int behind = index; behind >= 0; --behind) {
        if (IsCheckpoint(_tiles[behind])) {
            // A player who left during the trail's last reward has finished it.
            index = behind == last ? 0 : behind;
            break;
        }
    }
    if (index != CurrentTileIndex()) {
        SetCurrentTileIndex(index);
    }
}

void BoardLocationView::ShowPinAtCurrentPosition() {
    _pawn->Teleport(*GetCurrentTile(), false, false);
    _pawn->SetActive(true);
}

void BoardLocationView::SetupRewardService() {
    const auto rewards = Services::Get<IRewardService>();
    rewards->Setup(_walletWidget->GetCoinTarget(), _ticketTarget, &_pawn->GetNode(), _camera);
    // Moves the bar with each ticket that lands, rather than once for the whole reward.
    rewards->SingleTicketReachedTarget.Add(this,
                                           [this](int count, int max) { _ticketProgress->UpdateTickets(count, max); });
}

const Ref<Tile>& BoardLocationView::GetCurrentTile() const {
    return _tiles.at(CurrentTileIndex());
}

// On a trail of 9 tiles this holds from index 8 on.
bool BoardLocationView::IsOnLastTile() const {
    return CurrentTileIndex() + 1 >= std::ssize(_tiles);
}

void BoardLocationView::ShowQuiz() {
    SetControlsUsable(false);
    const auto clouds = std::make_shared<CloudTransitionContext>(TileTypeExtensions::ToBannerType(QUIZ_TILE));
    // Subscribed before the transition starts, so that its completion cannot be missed. The quiz
    // is then opened while the clouds cover the board.
    clouds->TransitionInCompleted.Add(this, [this] { OnFadeInCompleted(QUIZ_TILE); });
    Services::Get<ITransitionService>()->TransitionIn(clouds);
}

Task<> BoardLocationView::OnFadeInCompleted(TileType tileType) {
    bool isOpen = false;
    try {
        isOpen = co_await OpenQuiz(tileType);
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to open the location board's quiz.", LogChannel::Board), error);
    }
    // Runs after a failure as well, or the clouds would stay over the board.
    Services::Get<ITransitionService>()->TransitionOut();
    if (isOpen) {
        // Holds its own pointer to the context, so a later change of the field does not matter.
        // The popup enters 0.85 seconds after the clouds begin to leave.
        Delay::For(this, QUIZ_ENTRY_SECONDS).OnComplete([context = _popupContext] {
            context->RequestInAnimation.Raise();
        });
    } else {
        ShowFailedStateAndReturnToMainBoard();
    }
}

Task<bool> BoardLocationView::OpenQuiz(TileType tileType) {
    const IxQuizCategory category = TileTypeExtensions::ToQuizCategory(tileType);
    _quiz = co_await GetQuiz(category);
    if (!_quiz) {
        Logger().Error("There is no stored quiz for this type and we failed to fetch one: {}", category);
        co_return false;
    }
    const auto theme =
        co_await Services::Get<IThemeService>()->GetTheme<MiniGameTheme>(TileTypeExtensions::ToThemeName(tileType));
    Require(theme);
    // Must be set before the popup's context is made, which takes its question and theme from
    // here.
    _quizEventContext = {_quiz, theme};
    _popupContext = GetMinigameQuizPopupContext({.EventTileType = QUIZ_TILE});
    Services::Get<IPopupManager>()->Show(_popupContext, false);
    AnalyticsExtensions::QuizStarted(*Services::Get<IAnalyticsService>(), std::string(EnumName(_popupContext->Type())),
                                     *_quiz);
    co_return true;
}

// A fetch that fails ends the visit, so it is never asked for again.
Task<std::shared_ptr<IxQuiz>> BoardLocationView::GetQuiz(IxQuizCategory category) {
    if (!_quizTask) {
        _quizTask = Services::Get<IQuizService>()->GetQuiz(category);
    }
    return _quizTask;
}

std::shared_ptr<MiniGamePopupContext> BoardLocationView::GetMinigameQuizPopupContext(const BoardEventResult& result) {
    const bool skipReward = true; // Only checkpoints pay here.
    auto context =
        std::make_shared<MiniGamePopupContext>(_quizEventContext.Question, _quizEventContext.Theme, skipReward);
    context->AnswerGiven.Add(this, [this](PlayerAnswer answer) { EvaluateAnswerAction(answer, _popupContext); });
    // Copies the result, because the popup closes long after this function has returned.
    context->OnClosed.Add(this, [this, result](const auto& popupResult) { OnQuizClosed(popupResult, result); });
    return context;
}

// Takes the context by value, which keeps it alive while the verdict is awaited. If the evaluation
// throws, the popup is hidden without a result, so that the player is not left waiting.
Task<> BoardLocationView::EvaluateAnswerAction(PlayerAnswer answer, std::shared_ptr<MiniGamePopupContext> context) {
    try {
        const auto verdict =
            co_await Services::Get<IQuizService>()->EvaluateAnswer(answer, _quiz, MiniGameMode::Default);
        context->AnswerEvaluated.Raise(verdict);
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} Failed to evaluate an answer.", LogChannel::Board), error);
        Services::Get<IPopupManager>()->Hide(context->Type(), nullptr);
    }
}

void BoardLocationView::OnQuizClosed(const std::shared_ptr<TileQuizPopupResult>& popupResult, BoardEventResult result) {
    Services::Get<IQuizAssetService>()->UnloadQuizAssets();
    result.QuizData = _quizEventContext.Question;
    // Without a popup result, `Success` is not set here, and `OnEventCompleted` counts an unset
    // one as a failure.
    if (popupResult) {
        result.RewardBundle = popupResult->RewardBundle;
        result.Success = popupResult->Success;
    }
    _quiz = nullptr;
    // Emptied so that the next tile fetches a new quiz instead of reusing this one.
    _quizTask = {};
    OnEventCompleted(result);
}

void BoardLocationView::OnEventCompleted(const BoardEventResult& result) {
    // Both locks are released whatever the result, since the player goes on from here either way.
    Events::ToggleInputLock.Raise(false);
    Events::ToggleCameraLock.Raise(false);
    if (result.Success.value_or(false)) {
        HandleJumpToNextTile();
    } else {
        ShowFailedStateAndReturnToMainBoard();
    }
}

// Steps on until the pawn lands on a tile that is no checkpoint. From tile 3 it goes to checkpoint
// 4, pays there, and then goes to 5, where the controls stay usable.
void BoardLocationView::HandleJumpToNextTile() {
    JumpToNextTile(0, [this] {
        if (IsCheckpoint(GetCurrentTile())) {
            ShowCheckpointReward([this] { HandleJumpToNextTile(); });
        }
    });
}

void BoardLocationView::JumpToNextTile(float delay, std::function<void()> completed) {
    SetControlsUsable(false);
    Delay::For(this, delay).OnComplete([this, completed] { Step(completed); });
}

void BoardLocationView::Step(std::function<void()> completed) {
    if (IsOnLastTile()) {
        // The trail is finished, so the next visit starts from its beginning. The way back is the
        // one that a failed quiz takes.
        SetCurrentTileIndex(0);
        ShowFailedStateAndReturnToMainBoard();
        return;
    }
    const int next = CurrentTileIndex() + 1;
    _pawn->Move({_tiles[next]});
    // Set as the move starts, so `completed` already sees the new tile as the current one. The
    // release waits a fixed second and does not follow the pawn.
    SetCurrentTileIndex(next);
    ReleaseControlsAfter(STEP_SECONDS, std::move(completed));
}

void BoardLocationView::ShowCheckpointReward(std::function<void()> completed) {
    SetControlsUsable(false);
    _walletBar->Show();
    _ticketBar->Show();
    _walletWidget->Initialise();
    // Shows the count from before the reward, so this must precede `ProcessReward`; the flying
    // tickets then add to it.
    _ticketProgress->UpdateTickets(SavedStats::Value(StatsType::Tickets), SavedStats::Value(StatsType::MaxTickets));
    Services::Get<IRewardService>()->ProcessReward(
        RewardBundle::Create({.Coins = CHECKPOINT_COINS, .Tickets = CHECKPOINT_TICKETS}), true, true);
    // The bars leave before `completed` runs, which may already start the next jump.
    ReleaseControlsAfter(REWARD_SECONDS, [this, completed] {
        _walletBar->Hide();
        _ticketBar->Hide();
        completed();
    });
}

void BoardLocationView::ShowFailedStateAndReturnToMainBoard() {
    SetControlsUsable(false);
    Delay::For(this, RETURN_SECONDS).OnComplete([] {
        Manager()->LoadView(ViewType::Board, std::make_shared<BoardViewContext>(false));
    });
}

// A button looks dim only by its own switch.
void BoardLocationView::SetControlsUsable(bool isUsable) {
    _canvasGroup->SetInteractable(isUsable);
    _buttonStart->SetInteractable(isUsable);
}

void BoardLocationView::ReleaseControlsAfter(float seconds, std::function<void()> completed) {
    Delay::For(this, seconds).OnComplete([this, completed] {
        // Must come before `completed`, which may lock the controls again for a jump or a reward.
        // In the other order they would be usable during it.
        SetControlsUsable(true);
        if (completed) {
            completed();
        }
    });
}

} // namespace kelmora
