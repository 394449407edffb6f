/*
 * Builds one paused tween at creation and reuses it, restarting it on enabling and running it
 * backwards from where it stands on disabling.
 */
#include "board_events/tourist_clash/panels/animate_in_out.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.4f;

} // namespace

void AnimateInOut::OnCreate() {
    _animation =
        Tween::Scale(this, GetNode().LocalScale(), POP_SECONDS).From(0.0f).Eased(Ease::OutBack).KeepAlive().Pause();
}

void AnimateInOut::OnEnable() {
    _animation.Restart();
}

void AnimateInOut::OnDisable() {
    _animation.PlayBackwards();
}

} // namespace kelmora
