/*
 * Spins its node about the z axis at a constant speed, without end, until it is disabled.
 */
#include "world/area_popups/impl/ui_rotator.hpp"

namespace kelmora {

namespace {

constexpr float FULL_TURN = 360;

} // namespace

void UIRotator::OnEnable() {
    // Clockwise is the negative direction: true gives -360, false 360.
    const Vec3 rotation{0, 0, clockwise ? -FULL_TURN : FULL_TURN};
    _turning = Tween::LocalRotate(this, rotation, fullRotationDuration, Turn::Beyond360)
                   .From(Vec3(0))
                   .Eased(Ease::Linear)
                   .Loops(Tween::ENDLESS, LoopType::Incremental);
}

} // namespace kelmora
