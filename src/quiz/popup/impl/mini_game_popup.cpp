/*
 * Leads a quiz through its screens: the question, after a delay the celebration or the
 * wrong-answer screen, and then closing with the reward. The popup does not judge the answer
 * itself: it raises `AnswerGiven` on its context and waits for `AnswerEvaluated`. Its
 * subscriptions are dropped as they fire or in `ForgetQuiz`, so that one quiz does not act on the
 * next.
 */
#include "quiz/popup/impl/mini_game_popup.hpp"

#include "engine/ui/graphic.hpp"
#include "frame/motion/delay.hpp"

namespace kelmora {
namespace {

/// Seconds for which the answered question stays, with the right answer marked.
constexpr float AFTER_ANSWER_DELAY = 1;

} // namespace

void MiniGamePopup::OnContextSet(std::shared_ptr<MiniGamePopupContext> context) {
    const auto screenContext = QuizDataProcessor::Run(Require(context->Quiz));
    screenContext->Mode = context->Mode;
    screenContext->HasMultiplier = context->TileBonusMultiplier > 0;
    screenContext->SkipReward = context->SkipReward;
    screenContext->SetTheme(context->Theme);

    // Has to run before `_followedContext` is replaced, since it unsubscribes from the context
    // followed so far.
    ForgetQuiz();
    _quiz->SetContext(screenContext);
    _celebration->SetContext(screenContext);
    _wrong->SetContext(screenContext);

    _followedContext = context;
    _quiz->AnswerGiven.Add(this, &MiniGamePopup::OnAnswerGiven);
    context->RequestInAnimation.Add(this, &MiniGamePopup::PlayInAnimation);
    context->AnswerEvaluated.Add(this, &MiniGamePopup::OnAnswerEvaluatedWithDelay);
    // A popup that is already showing starts the new quiz here, otherwise `OnShow` does.
    if (IsActiveAndEnabled()) {
        EnableQuiz();
    }
}

void MiniGamePopup::OnShow() {
    EnableQuiz();
}

Task<> MiniGamePopup::OnHide() {
    // Switches the screens off first, so that none is seen losing its pictures.
    ForgetQuiz();
    _quiz->ReleasePictures();
    _celebration->ReleasePictures();
    _wrong->ReleasePictures();
    co_return;
}

void MiniGamePopup::DisableMinigameStates() {
    _quiz->SetActive(false);
    _celebration->SetActive(false);
    _wrong->SetActive(false);
    _celebration->SetAlpha(1);
}

void MiniGamePopup::ForgetQuiz() {
    DisableMinigameStates();
    // A delay still running would otherwise open the result screen of a quiz that is over.
    _afterAnswerDelay.Kill();
    _quiz->AnswerGiven.RemoveAll(this);
    _celebration->ContinueActionRequested.RemoveAll(this);
    _wrong->ContinueActionRequested.RemoveAll(this);
    // The context is held weakly and may be gone by now. The exchange empties the field, so a
    // second call finds nothing to unsubscribe from.
    if (const auto context = std::exchange(_followedContext, {}).lock()) {
        context->RequestInAnimation.RemoveAll(this);
        context->AnswerEvaluated.RemoveAll(this);
    }
}

void MiniGamePopup::PlayInAnimation() {
    Ctx->RequestInAnimation.RemoveAll(this);
    _quiz->PlayInAnimation();
}

void MiniGamePopup::OnAnswerGiven(PlayerAnswer answer) {
    // Dropped before raising, so that a quiz passes on a single answer.
    _quiz->AnswerGiven.RemoveAll(this);
    Ctx->AnswerGiven.Raise(answer);
}

// The screen that is to come is drawn ahead while the answered question stays, so that its first frame compiles
// nothing, as of the art that it holds to show later, such as the cross of a streak that breaks.
void MiniGamePopup::OnAnswerEvaluatedWithDelay(std::shared_ptr<QuizResult> result) {
    Ctx->AnswerEvaluated.RemoveAll(this);
    Graphic::DrawAheadBelow(Require(result).IsCorrect ? _celebration->GetNode() : _wrong->GetNode());
    _afterAnswerDelay = Delay::For(this, AFTER_ANSWER_DELAY).OnComplete([this, result] { OnAnswerEvaluated(result); });
}

void MiniGamePopup::OnAnswerEvaluated(std::shared_ptr<QuizResult> result) {
    _quiz->SetActive(false);
    _quizResult = std::move(result);
    _celebration->ContinueActionRequested.Add(this, &MiniGamePopup::ContinueFromCelebration);
    _wrong->ContinueActionRequested.Add(this, &MiniGamePopup::ContinueFromWrong);

    // The cast gives both branches the base type, which the conditional operator would not work
    // out by itself.
    QuizResultController& screen =
        Require(_quizResult).IsCorrect ? static_cast<QuizResultController&>(*_celebration) : *_wrong;
    screen.SetQuizResult(_quizResult);
    screen.SetActive(true);
    screen.PlayInAnimation();
}

void MiniGamePopup::ContinueFromCelebration() {
    OnContinueFromLastStepRequested();
    _celebration->SetActive(false);
    _celebration->KillAndResetStreakSequence();
}

// Unlike the celebration, this screen stays active until its closing animation has ended.
void MiniGamePopup::ContinueFromWrong() {
    OnContinueFromLastStepRequested();
    _wrong->PlayOutAnimation([this] { _wrong->SetActive(false); });
}

void MiniGamePopup::OnContinueFromLastStepRequested() {
    Close(std::make_shared<TileQuizPopupResult>(_quizResult->RewardBundle, _quizResult->IsCorrect));
}

} // namespace kelmora
