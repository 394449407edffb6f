#pragma once

#include "board/camera/camera_shake_helper.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

class DragHandler;

/// Moves the point that a board's virtual camera follows: by the player's drags, which glide on and stay within a
/// polygon, and to wherever the game sends it. Standing still, it costs two comparisons a frame.
class BoardCamera final : public Component {
public:
    void Initialise();
    void Cleanup();

    /// Whether drags pan it and the bounds hold it.
    bool IsPanEnabled() const { return _isPanEnabled; }
    void SetPanEnabled(bool isEnabled) { _isPanEnabled = isEnabled; }

    /// Glides to the target; with `asChild` it then rides along. An earlier glide runs on beneath this one.
    void SetFollowTarget(Node& target, bool asChild);
    /// Glides to the node that the point hangs under.
    void ResetOffset();
    /// `delta` is the finger's step, as a share of the screen's longer side.
    void OnPan(Vec2 delta);

    /// In the ground plane: X and Z.
    void SetBounds(std::vector<Vec2> points) { _bounds = std::move(points); }
    void ClampPosition();
    /// Lets the point stay outside the bounds until it next moves.
    void ResetCameraBoundsClampPosition();

    void Shake(float duration, float strength) { _shakeHelper.Start(duration, strength); }

    const Ref<Node>& GetFollowTarget() const { return _followTarget; }
    const Ref<VirtualCamera>& GetCamera() const { return _vcam; }
    float GetDistanceTo(const Node& target) const {
        return glm::distance(_followTarget->Position(), target.Position());
    }

private:
    void Update() override;
    void Glide();

    Ref<VirtualCamera> _vcam;
    Ref<DragHandler> _dragHandler;
    Ref<Node> _followTarget;
    /// The last step of a pan, per frame, and against the way in which the point moves.
    Vec3 _dragVelocity{0};
    bool _isPanEnabled = false;
    std::vector<Vec2> _bounds;
    Vec3 _lastFollowTarget{0};
    CameraShakeHelper _shakeHelper;
    KELMORA_COMPONENT(BoardCamera, Named("vcam", _vcam), Named("dragHandler", _dragHandler),
                      Named("followTarget", _followTarget))
};

} // namespace kelmora
