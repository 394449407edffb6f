/*
 * Flies a chest into the camera's view and takes it back. Spawn brings it above a point ahead of
 * the camera and then drops it there, while Open and Close turn only the lid.
 */
#include "board/props/community_chest.hpp"

#include "engine/graphics/camera.hpp"

namespace kelmora {

namespace {

constexpr float CAMERA_DISTANCE = 9;
constexpr float DROP_HEIGHT = 5;
constexpr float APPROACH_SECONDS = 1;
constexpr float DROP_SECONDS = 0.25f;
constexpr float SCALE_SECONDS = 0.5f;
constexpr float LID_SECONDS = 0.875f;

} // namespace

void CommunityChest::Spawn(std::function<void()> onComplete) {
    // The camera is read once, so the chest does not follow it if it moves during the flight.
    const Node& eye = _camera->GetNode();
    const Vec3 basePosition = eye.Position() + eye.Forward() * CAMERA_DISTANCE;
    Sequence(this)
        .Append(Tween::Move(_chest, basePosition + eye.Up() * DROP_HEIGHT, APPROACH_SECONDS))
        .Append(Tween::Move(_chest, basePosition, DROP_SECONDS))
        .OnComplete(std::move(onComplete));
}

Sequence CommunityChest::Despawn() {
    return Sequence(this)
        .Append(Tween::Scale(_chest, 0.0f, SCALE_SECONDS).Eased(Ease::InBack))
        .Append(Tween::Move(_chest, _startChestPos, 0))
        .Append(Tween::Scale(_chest, 1.0f, SCALE_SECONDS).Eased(Ease::OutBack));
}

Tween CommunityChest::Open() {
    return Tween::LocalRotate(_topLid, _lidOpenRotation, LID_SECONDS).Eased(Ease::OutBack);
}

Tween CommunityChest::Close() {
    return Tween::LocalRotate(_topLid, _lidClosedRotation, LID_SECONDS);
}

} // namespace kelmora
