/*
 * Adds to the shared result screen what a wrong answer or a timeout needs: its own words in the
 * speech bubble, an image for the flag, and a way out that completes at once.
 */
#pragma once

#include "quiz/popup/impl/results/quiz_result_controller.hpp"

namespace kelmora {

/// The screen after a wrong answer, or none.
class QuizWrongAnswerController final : public QuizResultController {
public:
    void SetContext(std::shared_ptr<IQuizControllerContext> context) override;
    void SetQuizResult(std::shared_ptr<QuizResult> result) override;
    /// Calls back inside the call.
    void PlayOutAnimation(const std::function<void()>& onComplete);

private:
    void ShowFlag(const std::shared_ptr<Texture>& flag) override;
    // The prompt follows without a wait when no coins are counted.
    float NoStreakPromptDelay() const override { return 0; }
    bool HidesRewardUntilItRises() const override { return false; }

    Ref<RawImage> _animatedAnswerImage;
    Ref<AspectFitter> _animatedAnswerImageAspectRatio;
    KELMORA_COMPONENT(QuizWrongAnswerController, _animatedAnswerImage, _animatedAnswerImageAspectRatio)
};

} // namespace kelmora
