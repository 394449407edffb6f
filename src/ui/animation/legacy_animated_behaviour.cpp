/*
 * Hands the rectangle to the preset, once with its current pose when play starts, then with the
 * elapsed time on each update, and applies the pose that comes back.
 */
#include "ui/animation/legacy_animated_behaviour.hpp"

namespace kelmora {

void LegacyAnimatedBehaviour::OnLoaded() {
    if (!_transform) {
        _transform = &GetRect();
    }
}

void LegacyAnimatedBehaviour::OnPlay() {
    _transformAnimationPreset->ForeseeScale(*_transform, TransfromData::Of(*_transform), false);
}

void LegacyAnimatedBehaviour::AnimationUpdate() {
    _transformAnimationPreset->Evaluate(*_transform, TimeElapsed).ApplyTo(*_transform);
}

} // namespace kelmora
