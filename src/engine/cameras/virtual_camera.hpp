#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// A viewpoint that the `CameraDirector` of its scene can take. It draws nothing, and its node is where it looks from.
/// The enabled one of the highest priority is live; among equals, the one that was enabled or made live last.
class VirtualCamera final : public Component {
public:
    int Priority = 10;
    /// Without one it stays where it is.
    Ref<Node> Follow;
    /// From the target, along the world's axes. Unless given, it is `Distance` behind the target along its own view,
    /// and without that too, the offset at which it first finds itself.
    std::optional<Vec3> FollowOffset;
    std::optional<float> Distance;
    /// The seconds that it takes to catch up with a target that has jumped.
    float Damping = 0;
    /// Without one it keeps its node's rotation.
    Ref<Node> LookAt;
    /// Without these, the camera's own.
    std::optional<float> FieldOfView;
    std::optional<float> OrthographicSize;
    /// Shifts the picture along the view's own axes, undamped: for shakes.
    Vec3 Offset{0};

    /// Puts it ahead of the others of its priority.
    void MakeLive();
    /// Makes it catch up with its target at once in this frame, as it does when enabled.
    void Snap() { _shouldSnap = true; }

private:
    friend class CameraDirector;

    /// The enabled ones, oldest first.
    static std::vector<VirtualCamera*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override { std::erase(AllEnabled(), this); }
    void Track(float seconds);

    bool _shouldSnap = true;
    KELMORA_COMPONENT(VirtualCamera, Priority, Optional(Follow), FollowOffset, Distance, Damping, Optional(LookAt),
                      FieldOfView, OrthographicSize)
};

} // namespace kelmora
