/*
 * Fills the result page from an evaluated answer, then plays it as one timeline when the page is
 * enabled. The reward bundle inside the quiz result is shared state: the tile bonus goes into it
 * when the answer arrives, and the streak bonus three seconds into the timeline. OnAnswerEvaluated
 * therefore has to run before the page is enabled, as the streak step dereferences the stored
 * result.
 */
#include "board_events/image_seekr/image_seekr_result.hpp"

#include "frame/services/services.hpp"
#include "quiz/streak/streak_service.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float BUBBLE_AT = 0.25f;
constexpr float COINS_AT = 0.5f;
constexpr float COINS_DELAY = 0.75f;
constexpr float CONTINUE_AT = 3;
constexpr float STREAK_AT = 3;
constexpr float BLINK_ALPHA = 0.25f;
constexpr float BLINK_SECONDS = 1;
constexpr float CAPSULE_PUNCH = 0.2f;
constexpr float CAPSULE_PUNCH_SECONDS = 0.3f;

Tween PopIn(const TweenTarget& target) {
    return Tween::Scale(target, 1.0f, POP_SECONDS).From(0.0f).Eased(Ease::OutBack);
}

} // namespace

void ImageSeekrResult::OnAnswerEvaluated(std::shared_ptr<QuizResult> quizResult) {
    _quizResult = std::move(quizResult);
    const bool isCorrect = _quizResult->IsCorrect;
    _confettiContainer->SetActive(isCorrect);
    _speechBubbleText->SetText(isCorrect ? "Well Done!" : "You’ll get it right next time!");
    _happyAvatar->SetActive(isCorrect);
    _sadAvatar->SetActive(!isCorrect);

    // The tile bonus is applied before the text is set, so the number shown already includes it.
    // The streak bonus is not in it yet.
    RewardBundle& reward = Require(_quizResult->RewardBundle);
    reward.ApplyBonusToCoins(CoinBonusType::TileBonus);
    _rewardText->SetText(std::to_string(reward.CurrentCoins()));
}

void ImageSeekrResult::OnEnable() {
    _tapToContinueButton->SetInteractable(false);
    _coinContainer->SetActive(false);
    // The bubble runs from 0.25 to 0.75 s. The coins' node is activated at 0.5 s but scales up
    // from 0.5 + 0.75 = 1.25 s. The last pop-in starts at 3 s and lasts 0.5 s, so the button takes
    // taps from 3.5 s.
    _sequence = Sequence(this)
                    .Insert(0, PopIn(_avatarImageContainer))
                    .Insert(BUBBLE_AT, Tween::Fade(_speechBubble, 1, POP_SECONDS).From(0.0f))
                    .Insert(BUBBLE_AT, PopIn(_speechBubble))
                    .InsertCallback(COINS_AT, [this] { _coinContainer->SetActive(true); })
                    .Insert(COINS_AT + COINS_DELAY, PopIn(_coinContainer))
                    .Insert(CONTINUE_AT, PopIn(_tapToContinue))
                    .InsertCallback(STREAK_AT, [this] { PlayStreakSequence(); })
                    .OnComplete([this] { _tapToContinueButton->SetInteractable(true); });
    // Kept apart from the sequence because it never ends by itself: OnDisable has to kill it. It
    // changes the alpha while the sequence changes the scale of the same text.
    _blink = Tween::Fade(_tapToContinue, 1, BLINK_SECONDS)
                 .From(BLINK_ALPHA)
                 .Eased(Ease::Linear)
                 .Loops(Tween::ENDLESS, LoopType::Yoyo);
}

void ImageSeekrResult::OnDisable() {
    _blink.Kill();
    _sequence.CompleteAndKill();
    _streakSequenceController->ResetAfterStreakSequence();
}

void ImageSeekrResult::PlayStreakSequence() {
    RewardBundle& reward = *_quizResult->RewardBundle;
    // Read before the streak bonus is applied, so that the streak sequence gets the amounts from
    // before and after it.
    const int before = reward.CurrentCoins();
    reward.ApplyBonusToCoins(CoinBonusType::StreakBonus);

    const auto streaks = Services::Get<IStreakService>();
    const int streak = streaks->CurrentStreak();
    // Stricter than ImageSeekrView::SetContext, which shows the capsule from a streak of 1: here a
    // streak of 1 hides it. The label changes later, in OnStreakImpact.
    _streakCapsule->SetActive(streak > 1);
    _streakSequenceController->SetContext(
        std::make_shared<StreakSequenceContext>(before, reward.CurrentCoins(), _quizResult->IsCorrect, streak,
                                                streaks->PreviousStreak(), [this, streak] { OnStreakImpact(streak); }));
    _streakSequenceController->CreateStreakSequence();
}

void ImageSeekrResult::OnStreakImpact(int streak) {
    Tween::PunchScale(_streakCapsule, Vec3(CAPSULE_PUNCH), CAPSULE_PUNCH_SECONDS);
    _streakCapsule->SetLabel(std::to_string(streak));
}

} // namespace kelmora
