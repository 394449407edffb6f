/*
 * Builds two paused tweens once and replays them as the node is switched on and off.
 */
#include "board_events/bonus/in_out_animation.hpp"

namespace kelmora {

namespace {

constexpr float PUNCH = 0.3f;
constexpr float IN_SECONDS = 0.5f;
constexpr float OUT_SECONDS = 0.3f;

} // namespace

void InOutAnimation::OnCreate() {
    _in = Tween::PunchScale(this, Vec3(PUNCH), IN_SECONDS).Eased(Ease::OutBack).KeepAlive().Pause();
    _out = Tween::Scale(this, 0.0f, OUT_SECONDS).From(1.0f).Eased(Ease::InBack).KeepAlive().Pause();
}

void InOutAnimation::OnEnable() {
    // Puts the scale back to 1 first, as the last shrinking may have left it at 0.
    _out.Rewind();
    _in.Restart();
}

void InOutAnimation::OnDisable() {
    _in.Pause();
    _out.Restart();
}

} // namespace kelmora
