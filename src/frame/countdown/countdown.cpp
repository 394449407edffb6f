/*
 * Shows the time to a deadline and raises a signal once it has passed. SetContext and OnEnable
 * write the text at once, while a repeating call drives Tick, which alone ends the countdown.
 * After OnDisable, ShowTimeLeft gives nothing, so no tick can end it.
 */
#include "frame/countdown/countdown.hpp"

#include "frame/time/unix_time.hpp"

namespace kelmora {

namespace {

constexpr double FIRST_TICK_SECONDS = 1;
constexpr double TICK_SECONDS = 5;
constexpr int ALERT_SECONDS = UnixTime::HoursInSeconds(1);

} // namespace

void Countdown::SetContext(std::shared_ptr<CountdownContext> context) {
    _timerText->SetColor(Require(context).Completed ? _completedTextColor : _normalTextColor);
    _ctx = std::move(context);
    _isActive = true;
    ShowTimeLeft();
    // Ticks that were not cancelled carry on with the new context; starting them again would
    // replace the pending call.
    if (std::exchange(_hasRunOut, false)) {
        StartTicking();
    }
}

void Countdown::OnEnable() {
    _isActive = _ctx != nullptr;
    ShowTimeLeft();
}

void Countdown::SetTimeTo1Hour() {
    SetDeadline(UnixTime::HoursInSecondsFromNow(1));
}

void Countdown::SetTimeTo5Minutes() {
    SetDeadline(UnixTime::MinutesInSecondsFromNow(5));
}

void Countdown::SetTimeTo24Hours() {
    SetDeadline(UnixTime::HoursInSecondsFromNow(24));
}

void Countdown::SetTimeTo5Seconds() {
    SetDeadline(UnixTime::Seconds() + 5);
}

void Countdown::StartTicking() {
    _tick = CallRepeating(FIRST_TICK_SECONDS, TICK_SECONDS, [this] { Tick(); });
}

// The deadline is only ever reached here, never inside a call that set it.
void Countdown::Tick() {
    const std::optional<int> secondsLeft = ShowTimeLeft();
    // At exactly 0 seconds the countdown goes on until a later tick.
    if (secondsLeft && *secondsLeft < 0) {
        // Stopped first, as a listener may answer with the next deadline.
        _tick.Cancel();
        // Set before the signal, so that a listener's SetContext starts new ticks.
        _hasRunOut = true;
        OnZero.Raise();
    }
}

std::optional<int> Countdown::ShowTimeLeft() {
    if (!_isActive || _ctx->Deadline == 0) {
        return std::nullopt;
    }
    const int secondsLeft = DateTimeExtensions::SecondsUntilNow(_ctx->Deadline);
    _timerText->SetText(DateTimeExtensions::ToPresentation(std::chrono::seconds(secondsLeft)));
    // 3601 seconds left keep the normal color, 3600 bring the alert one.
    if (!_ctx->Completed && secondsLeft <= ALERT_SECONDS) {
        _timerText->SetColor(_alertTextColor);
    }
    return secondsLeft;
}

} // namespace kelmora
