#pragma once

#include "board/events/quiz_event_context.hpp"
#include "board/location/board_location_view_context.hpp"
#include "board/model/board_event_result.hpp"
#include "frame/views/view.hpp"
#include "quiz/model/ix_quiz_answer.hpp"
#include "quiz/model/ix_quiz_category.hpp"

namespace kelmora {

class Button;
class Camera;
class HudBarAnimator;
class MiniGamePopupContext;
class PlayerPawn;
class RectTransform;
class TicketProgressBar;
class Tile;
class WalletWidget;
struct TileQuizPopupResult;

/// A trail of flag quizzes. A right answer is a step, a checkpoint pays and keeps the player's place, and a wrong
/// answer or the trail's end leads back to the main board. The place on the trail lies in the progression record.
class BoardLocationView final : public View<BoardLocationViewContext> {
private:
    void OnCreate() override;
    void OnContextSet(std::shared_ptr<BoardLocationViewContext> context) override;
    void OnShow() override;
    void OnHide() override { Cleanup(); }
    void Cleanup();

    void ResetPositionToPreviousCheckpoint();
    void ShowPinAtCurrentPosition();
    void SetupRewardService();
    const Ref<Tile>& GetCurrentTile() const;
    bool IsOnLastTile() const;

    void OnStartPressed() { ShowQuiz(); }
    void ShowQuiz();
    Task<> OnFadeInCompleted(TileType tileType);
    /// False when no quiz could be had.
    Task<bool> OpenQuiz(TileType tileType);
    Task<std::shared_ptr<IxQuiz>> GetQuiz(IxQuizCategory category);
    std::shared_ptr<MiniGamePopupContext> GetMinigameQuizPopupContext(const BoardEventResult& result);
    Task<> EvaluateAnswerAction(PlayerAnswer answer, std::shared_ptr<MiniGamePopupContext> context);
    void OnQuizClosed(const std::shared_ptr<TileQuizPopupResult>& popupResult, BoardEventResult result);
    void OnEventCompleted(const BoardEventResult& result);

    void HandleJumpToNextTile();
    void JumpToNextTile(float delay, std::function<void()> completed);
    void Step(std::function<void()> completed);
    void ShowCheckpointReward(std::function<void()> completed);
    void ShowFailedStateAndReturnToMainBoard();
    void SetControlsUsable(bool isUsable);
    /// Makes the controls usable after that time, and then calls `completed` if it is set.
    void ReleaseControlsAfter(float seconds, std::function<void()> completed);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _buttonStart;
    /// In walking order.
    std::vector<Ref<Tile>> _tiles;
    Ref<HudBarAnimator> _walletBar;
    Ref<HudBarAnimator> _ticketBar;
    Ref<WalletWidget> _walletWidget;
    Ref<TicketProgressBar> _ticketProgress;
    Ref<Camera> _camera;
    Ref<RectTransform> _ticketTarget;
    Ref<PlayerPawn> _pawn;
    std::shared_ptr<IxQuiz> _quiz;
    Task<std::shared_ptr<IxQuiz>> _quizTask;
    QuizEventContext _quizEventContext;
    std::shared_ptr<MiniGamePopupContext> _popupContext;
    KELMORA_COMPONENT(BoardLocationView, _canvasGroup, _buttonStart, _tiles, _walletBar, _ticketBar, _walletWidget,
                      _ticketProgress, _camera, _ticketTarget)
};

} // namespace kelmora
