/*
 * Builds the icon's three tweens once, paused, and plays them on request. They are kept alive so
 * that the next question can start them again.
 */
#include "quiz/popup/impl/clock_animation.hpp"

#include "engine/tween/sequence.hpp"

namespace kelmora {
namespace {

constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float REDDENING_SECONDS = 5;
constexpr Vec3 ALARM_TILT{0, 0, 10};
constexpr float ALARM_SWING_SECONDS = 0.1f;

} // namespace

void ClockAnimation::StartAlarm() {
    // Rewinding returns the icon to its normal size, so that it does not swing while half grown.
    _pulseSequence.Rewind();
    _alarmSequence.Restart();
}

void ClockAnimation::OnCreate() {
    _pulseSequence =
        Tween::Scale(this, PULSE_SCALE, PULSE_SECONDS).Loops(Tween::ENDLESS, LoopType::Yoyo).KeepAlive().Pause();
    _colorSequence = Tween::Tint(_icon, _targetRed, REDDENING_SECONDS).KeepAlive().Pause();
    _alarmSequence = Sequence(this)
                         .Append(Tween::LocalRotate(this, ALARM_TILT, ALARM_SWING_SECONDS))
                         .Append(Tween::LocalRotate(this, -ALARM_TILT, ALARM_SWING_SECONDS))
                         .Loops(Tween::ENDLESS, LoopType::Yoyo)
                         .KeepAlive()
                         .Pause();
}

// Rewound rather than paused, so that size, colour and tilt are back at their start for the next
// showing.
void ClockAnimation::OnDisable() {
    _pulseSequence.Rewind();
    _colorSequence.Rewind();
    _alarmSequence.Rewind();
}

} // namespace kelmora
