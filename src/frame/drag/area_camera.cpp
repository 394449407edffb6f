/*
 * Moves the node by the drag velocity in Update and brings it back into the rectangle in
 * LateUpdate, leaving its height alone.
 */
#include "frame/drag/area_camera.hpp"

#include "engine/graphics/screen.hpp"

namespace kelmora {

void AreaCamera::OnCreate() {
    _dragHandler = GetNode().Get<DragHandler>();
    _camera = GetNode().Get<Camera>();
    _defaultCameraFov = _camera->FieldOfView;
}

void AreaCamera::Update() {
    if (_isEnabled) {
        const Vec3 pan = _dragHandler->GetVelocity() * (Screen::Height() / REF_HEIGHT);
        // Subtracting moves the camera against the drag; the pointer's y becomes z on the ground.
        GetNode().SetPosition(GetNode().Position() - Vec3(pan.x, 0, pan.y));
    }
}

void AreaCamera::LateUpdate() {
    const Vec3 position = GetNode().Position();
    // Each minimum must not exceed its maximum, or the clamp has no defined result.
    GetNode().SetPosition({glm::clamp(position.x, xMin, xMax), position.y, glm::clamp(position.z, zMin, zMax)});
}

void AreaCamera::OnDestroy() {
    if (_camera) {
        _camera->FieldOfView = _defaultCameraFov;
    }
    _isEnabled = true;
}

} // namespace kelmora
