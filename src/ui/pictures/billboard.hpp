#pragma once

#include "engine/graphics/camera.hpp"

namespace kelmora {

/// Keeps its forward axis pointing back along the camera's view. A canvas is read along its forward axis, so one that
/// hangs below a billboard is turned by 180 degrees about Y.
class Billboard : public Component {
public:
    /// The scene's main camera, from the start on.
    Ref<Camera> MainCamera;

protected:
    void OnStart() override { MainCamera = Camera::Main(); }
    void Update() override;

private:
    KELMORA_COMPONENT(Billboard)
};

} // namespace kelmora
