/*
 * Counts a shake down frame by frame, moving the camera's offset to random points until the time
 * is up.
 */
#include "board/camera/camera_shake_helper.hpp"

#include "engine/cameras/virtual_camera.hpp"
#include "engine/core/cosmetic_random.hpp"
#include "engine/time/time.hpp"

namespace kelmora {

namespace {

constexpr float LONGEST_STEP_DELAY = 0.005f;

} // namespace

void CameraShakeHelper::Start(float duration, float strength) {
    // Replaces the time left of a running shake rather than adding to it.
    _shakeTimer = duration;
    _strength = strength;
}

void CameraShakeHelper::Update() {
    // The exact comparison holds because the end of a shake sets the timer to exactly zero.
    if (_shakeTimer == 0) {
        return;
    }
    _shakeTimer -= Time::Delta();
    if (_shakeTimer <= 0) {
        _shakeTimer = 0;
        _camera->Offset = Vec3(0);
    } else if (_shakeStepDelay > 0) {
        // The delay is at most 0.005 s, so with frames of 0.016 s one frame uses it up and every
        // second frame jolts.
        _shakeStepDelay -= Time::Delta();
    } else {
        _shakeStepDelay = CosmeticRandom::Range(0, LONGEST_STEP_DELAY);
        _camera->Offset = CosmeticRandom::InsideUnitSphere() * _strength;
    }
}

} // namespace kelmora
