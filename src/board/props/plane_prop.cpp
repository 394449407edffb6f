/*
 * Turns the node a little each frame, scaled by frame time, and renormalises so rounding errors
 * cannot build up.
 */
#include "board/props/plane_prop.hpp"

#include "engine/time/time.hpp"

namespace kelmora {

void PlaneProp::Update() {
    const Quat turn = FromEuler(AXIS_UP * _rotationSpeed * Time::Delta());
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * turn));
}

} // namespace kelmora
