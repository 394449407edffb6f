/*
 * Shows a streak as a slider, a row of slots and a bonus badge, and animates the step from the
 * previous level to the new one. `SetupStreakModule` puts up the starting slider and bonus;
 * `SetStreakLevel` resets the slots and returns the animation. A right answer stamps a checkmark
 * and brings in the badge; a wrong one stamps a cross, clears the slots and changes the bonus.
 * Both methods need a context first.
 */
#include "ui/streak/streak_widget.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/tasks/wait.hpp"
#include "frame/core/constants.hpp"

namespace kelmora {

namespace {

constexpr int SLOT_COUNT = Constants::StreakMaxLevel;
constexpr int FIRST_BONUS_LEVEL = 2;
constexpr int PERCENT_PER_LEVEL = 10;
constexpr float SLOT_START_SCALE = 100;
constexpr float BADGE_FADE_SECONDS = 0.3f;
constexpr float BADGE_POP_SECONDS = 0.4f;
constexpr double TEST_WAIT_SECONDS = 1;

} // namespace

int StreakWidgetContext::FailureIndex() const {
    // The cross goes one past the slots already won: after a level of 3 these are 0 to 2, and the
    // cross takes index 3. After a full streak none is left, so it takes the last slot.
    return std::clamp(PreviousLevel, 0, SLOT_COUNT - 1);
}

void StreakWidget::SetupStreakModule() {
    Require(_context);
    _bonusPercentageTextGroup->SetLocalScale(1);
    SetPreviousStreakSlider(_context->PreviousLevel);
    // A right answer has its new bonus from the start, as the badge comes in with it. A wrong one
    // starts from the old bonus, say 30, which `PercentageChange` then counts down.
    SetBonusPercentageText(BonusPercentage(_context->IsCorrect ? _context->Level : _context->PreviousLevel));
}

Tween StreakWidget::SetStreakLevel() {
    if (!_context) {
        throw std::logic_error(
            "StreakWidget context is not set. Please set the context before calling SetStreakLevel.");
    }
    // Must run before the animation is built: it makes the slots opaque, and `SlotZoom` then hides
    // the one that is to come in.
    SetSlotStates();
    return _context->IsCorrect ? Success() : Failure();
}

Task<> StreakWidget::Test(int level, int previousLevel, bool isCorrect) {
    SetContext(std::make_shared<StreakWidgetContext>(level, previousLevel, isCorrect));
    SetupStreakModule();
    co_await Wait::RealSeconds(TEST_WAIT_SECONDS);
    co_await SetStreakLevel();
}

int StreakWidget::BonusPercentage(int level) {
    // Level 1 gives 0, level 2 gives 20 and level 3 gives 30.
    return level < FIRST_BONUS_LEVEL ? 0 : level * PERCENT_PER_LEVEL;
}

int StreakWidget::CalculateLevelIndex(int level) {
    return std::clamp(level - 1, 0, SLOT_COUNT - 1);
}

float StreakWidget::GetNormalizedSliderValue(int level) const {
    // The ends stay at 0 and 1 for a positive power, which only bends the steps between them.
    // Without the cast, the division would drop the fraction.
    return std::pow(static_cast<float>(level) / SLOT_COUNT, _sliderValuePower);
}

void StreakWidget::OnLoaded() {
    // The slots are indexed up to `SLOT_COUNT` without further checks, so a shorter list must be
    // refused here.
    if (std::ssize(_streakSlotStateImages) != SLOT_COUNT) {
        throw std::invalid_argument(fmt::format("a streak has {} slots", SLOT_COUNT));
    }
}

void StreakWidget::SetBonusPercentageText(int percentage) {
    _bonusPercentageTextFront->SetText(std::to_string(percentage));
    _bonusPercentageTextBack->SetText(std::to_string(percentage));
}

void StreakWidget::SetPreviousStreakSlider(int previousLevel) {
    // A negative level would give `std::pow` a negative base, which yields NaN for a fractional
    // power.
    _streakSlotsSlider->SetValueWithoutNotify(GetNormalizedSliderValue(std::max(previousLevel, 0)));
}

void StreakWidget::SetSlotStates() {
    const bool isWrong = !_context->IsCorrect;
    for (int index = 0; index < SLOT_COUNT; ++index) {
        const Ref<Image>& slot = _streakSlotStateImages[index];
        slot->SetColor(Color::White());
        slot->GetNode().SetLocalScale(1);
        slot->SetSprite(isWrong && index == _context->FailureIndex() ? _crossSprite : _checkmarkSprite);
        slot->SetActive(index <= _context->LevelIndex() || (isWrong && index <= _context->FailureIndex()));
    }
}

Sequence StreakWidget::Success() {
    // A full streak that stays full has no slot to add and nowhere for the slider to go, so only
    // the badge plays.
    const bool wasFull = _context->Level == SLOT_COUNT && _context->PreviousLevel == SLOT_COUNT;
    if (wasFull) {
        return Sequence(this).Append(BadgeEntrance()).AppendInterval(_noActionDisplayTime);
    }
    return Sequence(this)
        .Append(SliderMove())
        .Join(SlotZoom(CalculateLevelIndex(_context->Level)))
        .Append(BadgeEntrance());
}

Sequence StreakWidget::Failure() {
    // An entrance that was cut short may have left the badge unseen.
    _bonusPercentageBadgeGroup->SetAlpha(1);
    _bonusPercentageBadgeGroup->GetNode().SetLocalScale(1);
    const Sequence sequence = Sequence(this)
                                  .Append(SlotZoom(_context->FailureIndex()))
                                  .Append(HideSlots())
                                  .Join(SliderMove())
                                  .AppendInterval(_prePercentageChangeDelay);
    // A wrong answer at level 0 stays at 0, so there is no bonus to count down.
    return _context->PreviousLevel == _context->Level ? sequence : sequence.Append(PercentageChange());
}

Sequence StreakWidget::SliderMove() {
    const float value = GetNormalizedSliderValue(_context->Level);
    const Sequence sequence = Sequence(this).Append(
        Tween::SliderValue(_streakSlotsSlider, value, _sliderValueTweenDuration).Eased(Ease::InOutCubic));
    if (_context->Level == 1 && _context->PreviousLevel == 0) {
        sequence.Join(Tween::Scale(_streakSlotsSlider->FillRect(), 1.0f, _sliderValueTweenDuration).From(0.0f));
    }
    return sequence;
}

// The slot stays unseen until its turn, as it is transparent from now on.
Sequence StreakWidget::SlotZoom(int index) {
    const Ref<Image>& slot = _streakSlotStateImages[index];
    slot->SetActive(true);
    // The slot shrinks from 100 times its size and is faintest while it is largest.
    return Sequence(this)
        .Append(Tween::Fade(slot, 1, _slotZoomDuration).From(0.0f))
        .Join(Tween::Scale(slot, 1.0f, _slotZoomDuration).From(SLOT_START_SCALE));
}

Sequence StreakWidget::BadgeEntrance() {
    // The badge is opaque after 0.3 seconds but settles for 0.1 more, since `OutBack` overshoots
    // the final size first.
    return Sequence(this)
        .Append(Tween::Fade(_bonusPercentageBadgeGroup, 1, BADGE_FADE_SECONDS).From(0.0f))
        .Join(Tween::Scale(_bonusPercentageBadgeGroup, 1.0f, BADGE_POP_SECONDS).From(0.0f).Eased(Ease::OutBack));
}

Sequence StreakWidget::HideSlots() {
    const Sequence sequence = Sequence(this).AppendInterval(_preHideSlotsSequenceDelay);
    for (const Ref<Image>& slot : _streakSlotStateImages) {
        sequence.Join(Tween::Fade(slot, 0, _sliderValueTweenDuration));
    }
    return sequence;
}

Sequence StreakWidget::PercentageChange() {
    const Sequence sequence = Sequence(this).Append(
        Tween::Value(this, BonusPercentage(_context->PreviousLevel), BonusPercentage(_context->Level),
                     _textChangeDuration, [this](int percentage) { SetBonusPercentageText(percentage); }));
    const PunchOptions punch{.Vibrato = _textPunchVibrato, .Elasticity = _textPunchElasticity};
    // Front and back carry the same number, so both get the same punch, or they would come apart.
    for (const Ref<Text>& text : {_bonusPercentageTextFront, _bonusPercentageTextBack}) {
        sequence.Join(Tween::PunchScale(text, Vec3(_textPunchScale), _textPunchDuration, punch));
    }
    return sequence;
}

} // namespace kelmora
