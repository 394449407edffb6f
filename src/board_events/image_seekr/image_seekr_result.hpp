#pragma once

#include "board_events/image_seekr/image_seekr_view.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/streak/streak_sequence_controller.hpp"

namespace kelmora {

/// The page with the verdict, the right place and the coins. It plays when it is shown, and takes the closing tap
/// after three and a half seconds.
class ImageSeekrResult final : public ImageSeekrView {
public:
    /// Call it before showing the page.
    void OnAnswerEvaluated(std::shared_ptr<QuizResult> quizResult);

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlayStreakSequence();
    void OnStreakImpact(int streak);

    Ref<CanvasGroup> _speechBubble;
    Ref<Text> _speechBubbleText;
    Ref<Node> _avatarImageContainer;
    Ref<Node> _happyAvatar;
    Ref<Node> _sadAvatar;
    Ref<Button> _tapToContinueButton;
    Ref<Text> _tapToContinue;
    Ref<Node> _coinContainer;
    Ref<Node> _confettiContainer;
    Ref<Text> _rewardText;
    Ref<StreakSequenceController> _streakSequenceController;

    Tween _sequence;
    Tween _blink;
    std::shared_ptr<QuizResult> _quizResult;
    KELMORA_COMPONENT(ImageSeekrResult, _speechBubble, _speechBubbleText, _avatarImageContainer, _happyAvatar,
                      _sadAvatar, _tapToContinueButton, _tapToContinue, _coinContainer, _confettiContainer, _rewardText,
                      _streakSequenceController)
};

} // namespace kelmora
