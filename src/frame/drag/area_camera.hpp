#pragma once

#include "engine/graphics/camera.hpp"
#include "frame/drag/drag_handler.hpp"

namespace kelmora {

/// Pans the camera on its node over the ground by the `DragHandler` there, within a rectangle.
class AreaCamera final : public Component {
public:
    /// The screen height at which it pans by the plain velocity.
    static constexpr float REF_HEIGHT = 1920;

    float xMin = 0;
    float xMax = 0;
    float zMin = 0;
    float zMax = 0;

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<Camera> _camera;
    Ref<DragHandler> _dragHandler;
    bool _isEnabled = true;
    float _defaultCameraFov = 0;
    KELMORA_COMPONENT(AreaCamera, xMin, xMax, zMin, zMax)
};

} // namespace kelmora
