/*
 * Calls the follower's Play on enabling, whereas the class's own Play restarts it.
 */
#include "frame/motion/spline_animation_controller.hpp"

namespace kelmora {

void SplineAnimationController::OnEnable() {
    if (_playOnEnable) {
        _follower->Play();
    }
}

} // namespace kelmora
