#pragma once

#include "engine/core/ref.hpp"

namespace kelmora {

class VirtualCamera;

/// Jolts a virtual camera's offset about, and leaves it at zero. Its owner calls `Update` every frame.
class CameraShakeHelper {
public:
    void Initialize(Ref<VirtualCamera> camera) { _camera = std::move(camera); }
    /// `strength` is the radius of the jolts, in world units.
    void Start(float duration, float strength);
    void Update();

private:
    Ref<VirtualCamera> _camera;
    float _shakeTimer = 0;
    float _shakeStepDelay = 0;
    float _strength = 0;
};

} // namespace kelmora
