#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"

namespace kelmora {

class Camera;

/// A chest that waits out of sight, and drops in front of the camera when asked.
class CommunityChest final : public Component {
public:
    void Spawn(std::function<void()> onComplete);
    /// Shrinks it, and grows it back where it came from.
    Sequence Despawn();
    Tween Open();
    Tween Close();
    const Ref<Node>& GetChest() const { return _chest; }

private:
    void OnStart() override { _startChestPos = _chest->Position(); }

    Ref<Node> _chest;
    Ref<Node> _topLid;
    Ref<Camera> _camera;
    Vec3 _startChestPos{0};
    Vec3 _lidClosedRotation{320, 350, 8};
    Vec3 _lidOpenRotation{-40, 180, -190};
    KELMORA_COMPONENT(CommunityChest, _chest, _topLid, _camera, _lidClosedRotation, _lidOpenRotation)
};

} // namespace kelmora
