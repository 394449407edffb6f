/*
 * Fills in the hooks of the shared result screen for a right answer: where no coins are counted
 * the prompt waits two seconds, and otherwise the reward line stays hidden until it rises.
 */
#pragma once

#include "quiz/popup/impl/results/quiz_result_controller.hpp"
#include "ui/pictures/aspect_ratioed_raw_image.hpp"

namespace kelmora {

/// The screen after a right answer.
class QuizCelebrationController final : public QuizResultController {
public:
    void SetContext(std::shared_ptr<IQuizControllerContext> context) override;
    // Opens the protected base call to the owner, jumping the coin count to its end.
    void KillAndResetStreakSequence() { FinishRewardSequence(); }
    void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

private:
    std::string HostAddress(const IQuizControllerContext& context) const override;
    void ShowFlag(const std::shared_ptr<Texture>& flag) override;
    float NoStreakPromptDelay() const override { return 2; }
    bool HidesRewardUntilItRises() const override { return true; }
    void OnStreakImpact() override;

    Ref<AspectRatioedRawImage> _flagAnswerImage;
    Ref<CanvasGroup> _canvasGroup;
    Ref<BonusCapsule> _streakCapsule;
    KELMORA_COMPONENT(QuizCelebrationController, _flagAnswerImage, _canvasGroup, _streakCapsule)
};

} // namespace kelmora
