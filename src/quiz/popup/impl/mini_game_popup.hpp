#pragma once

#include "quiz/popup/impl/quiz_controller.hpp"
#include "quiz/popup/impl/results/quiz_celebration_controller.hpp"
#include "quiz/popup/impl/results/quiz_wrong_answer_controller.hpp"
#include "quiz/popup/mini_game_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Asks one quiz, waits for its opener's verdict, and shows one of two result screens. A context gets at most one
/// in-animation, one answer and one result; nothing times out on the opener's side.
class MiniGamePopup final : public Popup<MiniGamePopupContext> {
    void OnCreate() override { DisableMinigameStates(); }
    void OnContextSet(std::shared_ptr<MiniGamePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override { Close(nullptr); }

    void DisableMinigameStates();
    void EnableQuiz() { _quiz->SetActive(true); }
    /// Stops hearing the last quiz, whatever state it was left in.
    void ForgetQuiz();

    void PlayInAnimation();
    void OnAnswerGiven(PlayerAnswer answer);
    void OnAnswerEvaluatedWithDelay(std::shared_ptr<QuizResult> result);
    void OnAnswerEvaluated(std::shared_ptr<QuizResult> result);
    void ContinueFromCelebration();
    void ContinueFromWrong();
    void OnContinueFromLastStepRequested();

    Ref<QuizController> _quiz;
    Ref<QuizCelebrationController> _celebration;
    Ref<QuizWrongAnswerController> _wrong;
    std::weak_ptr<MiniGamePopupContext> _followedContext;
    std::shared_ptr<QuizResult> _quizResult;
    Tween _afterAnswerDelay;
    KELMORA_COMPONENT(MiniGamePopup, _quiz, _celebration, _wrong)
};

} // namespace kelmora
