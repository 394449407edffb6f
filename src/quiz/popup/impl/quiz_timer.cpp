/*
 * Counts down in `LateUpdate` and mirrors the share of time left in the bar, the stripes, the
 * seconds and the clock. `StartCountdown` begins it; it ends by running out, which raises
 * `TimerFinished`, or through `StopTimer`, which doesn't.
 */
#include "quiz/popup/impl/quiz_timer.hpp"

#include "engine/time/time.hpp"

namespace kelmora {
namespace {

/// Shares of the time left.
constexpr float PULSE_BELOW = 0.7f;
constexpr float REDDEN_BELOW = 0.3f;
/// In repeats a second.
constexpr float STRIPE_SPEED = 0.5f;

} // namespace

void QuizTimer::SetupTimer(const std::shared_ptr<Sprite>& fillSprite, Color color, int time) {
    _maxTime = time;
    TimeElapsed = START_TIME;
    if (fillSprite) {
        _stripesImage->SetTexture(fillSprite->GetTexture());
        _fillImage->SetColor(color);
    }
}

void QuizTimer::StartCountdown() {
    SetActive(true);
    TimeElapsed = START_TIME;
    _isCounting = true;
}

void QuizTimer::StopTimer() {
    TimerFinished.Clear();
    // Already false once a countdown has run out, so `TimeElapsed` then keeps the full time
    // instead of being reset.
    if (std::exchange(_isCounting, false)) {
        _clock->PauseChangeColor();
        TimeElapsed = START_TIME;
    }
}

void QuizTimer::OnDisable() {
    StopTimer();
    _stripesImage->SetUvRect({{0, 0}, {_defaultFillUVWidth, 1}});
    _slider->SetValue(1);
    ShowSeconds(_maxTime);
}

void QuizTimer::LateUpdate() {
    if (!_isCounting) {
        return;
    }
    TimeElapsed += Time::Delta();
    ShowTimeLeft();
    if (TimeElapsed >= static_cast<float>(_maxTime)) {
        _isCounting = false;
        _clock->StartAlarm();
        TimerFinished.Raise();
    }
}

void QuizTimer::ShowTimeLeft() {
    const auto maxTime = static_cast<float>(_maxTime);
    const float shareLeft = 1 - TimeElapsed / maxTime;
    // The slider still holds the last frame's share here, so each threshold fires once, on the
    // frame that crosses it. With 15 seconds, pulsing starts after 4.5 and reddening after 10.5.
    const auto dropsBelow = [&](float share) { return shareLeft < share && _slider->Value() >= share; };
    if (dropsBelow(PULSE_BELOW)) {
        _clock->StartPulsate();
    }
    if (dropsBelow(REDDEN_BELOW)) {
        _clock->StartChangeColor();
    }
    _slider->SetValue(shareLeft);
    // Rounded up, so 14.2 of 15 seconds still shows 1s. The last frame may overshoot, hence the
    // floor of 0.
    ShowSeconds(std::max(TruncateToInt(std::ceil(maxTime - TimeElapsed)), 0));

    const float scroll = _stripesImage->UvRect().Min.x - Time::Delta() * STRIPE_SPEED;
    _stripesImage->SetUvRect({{scroll, 0}, {_defaultFillUVWidth * shareLeft, 1}});
}

void QuizTimer::ShowSeconds(int seconds) {
    _text->SetText(fmt::format("{}s", seconds));
}

} // namespace kelmora
