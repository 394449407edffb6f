#pragma once

#include "engine/cameras/virtual_camera.hpp"
#include "engine/math/ease.hpp"

namespace kelmora {

class Camera;

/// Gives the `Camera` on its node the view of its scene's live `VirtualCamera`, after the frame's late updates, and
/// glides over when another becomes live.
class CameraDirector final : public Component {
public:
    float BlendSeconds = 1.5f;
    Ease BlendEase = Ease::InOutSine;

    /// As of the last frame; empty when there is none.
    const Ref<VirtualCamera>& Live() const { return _live; }
    bool IsBlending() const { return _blendFrom.has_value(); }

private:
    struct Shot {
        Vec3 Position{0};
        Quat Rotation = NO_ROTATION;
        float FieldOfView = 0;
        float OrthographicSize = 0;
    };

    void OnLoaded() override;
    void OnCreate() override;
    void OnDisable() override;

    void Direct(float seconds);
    VirtualCamera* TrackAll(float seconds) const;
    Shot ShotOf(const VirtualCamera& viewpoint) const;
    Shot Blended(const Shot& goal, float seconds);
    void Show(const Shot& shot);

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    /// The camera's own lens.
    Shot _authored;
    std::optional<Shot> _shown;
    std::optional<Shot> _blendFrom;
    float _blendTime = 0;
    KELMORA_COMPONENT(CameraDirector, BlendSeconds, BlendEase)
};

} // namespace kelmora
