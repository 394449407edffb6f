/*
 * Gives the node the main camera's rotation after the updates, or, when upright, a level heading
 * at right angles to the camera's right; without a main camera the rotation stays as it was.
 */
#include "engine/render/face_camera.hpp"

#include "engine/graphics/camera.hpp"

namespace kelmora {

void FaceCamera::LateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) {
        const Node& eye = camera->GetNode();
        GetNode().SetRotation(_upright ? LookRotation(glm::cross(eye.Right(), AXIS_UP)) : eye.Rotation());
    }
}

} // namespace kelmora
