#pragma once

#include "engine/animation/spline_follower.hpp"

namespace kelmora {

/// Sets a spline follower going whenever its own node is enabled.
class SplineAnimationController final : public Component {
public:
    /// From the start.
    void Play() { _follower->Restart(true); }
    void Stop() { _follower->Pause(); }

private:
    void OnLoaded() override { _follower = _follower ? _follower : GetNode().Get<SplineFollower>(); }
    void OnEnable() override;

    /// The one on its own node, unless given.
    Ref<SplineFollower> _follower;
    bool _playOnEnable = true;
    KELMORA_COMPONENT(SplineAnimationController, Optional(_follower), _playOnEnable)
};

} // namespace kelmora
