/*
 * Moves the node that the virtual camera follows. `OnPan` takes a step for each drag and leaves it
 * in `_dragVelocity`; once the drag ends, `Update` lets that step fade through `Glide`, then holds
 * the point within the bounds. `Initialise` subscribes to the drags and hands the camera to the
 * shake helper, and `Cleanup` undoes the subscription.
 */
#include "board/camera/board_camera.hpp"

#include "engine/cameras/virtual_camera.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/constants.hpp"
#include "frame/drag/drag_handler.hpp"
#include "frame/geometry/polygon_clamp_helper.hpp"

namespace kelmora {

namespace {

constexpr float PAN_SPEED = 4;
constexpr float PAN_DAMPING = 10;
/// The screen's height in pixels at which a drag over all of it pans by `PAN_SPEED` units.
constexpr float REF_HEIGHT = 1920;

bool IsNothing(Vec3 distance) {
    // A limit on the squared length, which spares a root: 1e-10 stands for a distance of 1e-5
    // units.
    constexpr float SQUARED_TOLERANCE = 1e-10f;
    return glm::dot(distance, distance) < SQUARED_TOLERANCE;
}

} // namespace

void BoardCamera::Initialise() {
    _shakeHelper.Initialize(_vcam);
    _dragHandler->OnDrag.Add(this, &BoardCamera::OnPan);
    _isPanEnabled = true;
}

void BoardCamera::Cleanup() {
    _dragHandler->OnDrag.Remove(this, &BoardCamera::OnPan);
}

void BoardCamera::SetFollowTarget(Node& target, bool asChild) {
    if (asChild) {
        // As a child the point heads for local zero, so the glide ends at the target even if the
        // target moves meanwhile.
        _followTarget->SetParent(&target);
        ResetOffset();
    } else {
        _followTarget->SetParent({});
        // The target's position is read once, so the point doesn't follow if the target moves on
        // later.
        Tween::Move(_followTarget, target.Position(), Constants::Board::CAMERA_RESET_DURATION);
    }
}

void BoardCamera::ResetOffset() {
    if (!IsNothing(_followTarget->LocalPosition())) {
        Tween::LocalMove(_followTarget, Vec3(0), Constants::Board::CAMERA_RESET_DURATION);
    }
}

void BoardCamera::OnPan(Vec2 delta) {
    if (!_isPanEnabled || delta == Vec2(0)) {
        return;
    }
    // The ground goes with the finger, whichever way the camera faces.
    const Vec3 right = _vcam->GetNode().Right();
    // Being perpendicular to up, this vector stays level however far the camera tilts.
    const Vec3 ahead = glm::cross(right, AXIS_UP);
    // A screen 1920 pixels high gives 4 and one of 960 gives 2, so there a `delta.y` of 0.25 pans
    // by half a unit.
    const float speed = static_cast<float>(Screen::Height()) / REF_HEIGHT * PAN_SPEED;
    _dragVelocity = (right * delta.x + ahead * delta.y) * speed;
    _followTarget->SetPosition(_followTarget->Position() - _dragVelocity);
}

void BoardCamera::ClampPosition() {
    const Vec3 position = _followTarget->Position();
    // A point that hasn't moved since the last check is left alone, which is also how
    // `ResetCameraBoundsClampPosition` lets it rest outside.
    if (_bounds.empty() || IsNothing(position - _lastFollowTarget)) {
        return;
    }
    const Vec2 onGround(position.x, position.z);
    const Vec2 clamped = PolygonClampHelper::ClampPointToPolygon(onGround, _bounds);
    if (clamped != onGround) {
        _followTarget->SetPosition({clamped.x, position.y, clamped.y});
    }
    // Read back after the correction, so that the correction itself doesn't count as a move in the
    // next frame.
    _lastFollowTarget = _followTarget->Position();
}

void BoardCamera::ResetCameraBoundsClampPosition() {
    if (_followTarget) {
        _lastFollowTarget = _followTarget->Position();
    }
}

void BoardCamera::Update() {
    _shakeHelper.Update();
    if (!_dragHandler->IsDragging()) {
        Glide();
    }
    if (_isPanEnabled) {
        ClampPosition();
    }
}

void BoardCamera::Glide() {
    // A frame of 0.02 s keeps 80% of the step. From 0.1 s on nothing is left; without the clamp a
    // longer frame would turn the glide backwards.
    _dragVelocity *= 1 - Clamp01(Time::Delta() * PAN_DAMPING);
    if (!IsNothing(_dragVelocity)) {
        _followTarget->SetPosition(_followTarget->Position() - _dragVelocity);
    }
}

} // namespace kelmora
