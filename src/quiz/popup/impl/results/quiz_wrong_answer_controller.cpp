/*
 * Shows the right answer after a miss, with a speech bubble that tells a timeout from a wrong
 * choice. The base's SetContext calls ShowFlag here, which fills or hides the answer image; this
 * class then tints and scales it.
 */
#include "quiz/popup/impl/results/quiz_wrong_answer_controller.hpp"

namespace kelmora {
namespace {

constexpr float FLAG_SCALE = 0.7f;

} // namespace

void QuizWrongAnswerController::SetContext(std::shared_ptr<IQuizControllerContext> context) {
    // Passed as a copy, since the context is still read below.
    QuizResultController::SetContext(context);
    const bool isFlagQuiz = std::dynamic_pointer_cast<FlagQuizContext>(context) != nullptr;
    _animatedAnswerImage->SetColor(context->Theme->AnswerImageTintColor);
    // The screen serves quiz after quiz, so the full scale is set back explicitly.
    _animatedAnswerImage->GetNode().SetLocalScale(isFlagQuiz ? FLAG_SCALE : 1.0f);
}

void QuizWrongAnswerController::SetQuizResult(std::shared_ptr<QuizResult> result) {
    const bool hasTimedOut = result->SubmittedAnswer == PlayerAnswer::TIMED_OUT;
    _speechBubbleText->SetText(hasTimedOut ? "Time's up!" : "You’ll get it right next time!");
    QuizResultController::SetQuizResult(std::move(result));
}

void QuizWrongAnswerController::PlayOutAnimation(const std::function<void()>& onComplete) {
    FinishRewardSequence();
    onComplete();
}

void QuizWrongAnswerController::ShowFlag(const std::shared_ptr<Texture>& flag) {
    _animatedAnswerImage->SetTexture(flag);
    _animatedAnswerImage->SetActive(flag != nullptr);
    if (flag) {
        const Vec2 size = flag->Size();
        _animatedAnswerImageAspectRatio->SetRatio(size.x / size.y);
    }
}

} // namespace kelmora
