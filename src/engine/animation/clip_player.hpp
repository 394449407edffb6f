#pragma once

#include "engine/animation/clip_driver.hpp"

namespace kelmora {

/// Plays one clip from its start whenever it is enabled, and holds its last pose.
class ClipPlayer final : public ClipDriver {
public:
    /// Raised at the end of a clip that does not loop.
    Signal<> Finished;

    /// From the start.
    void Play();
    /// Leaves the pose as it is.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    float Length() const { return Require(_clip).Length(); }

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate(float seconds) override;

    std::shared_ptr<AnimationClip> _clip;
    bool _playsOnEnable = true;
    bool _isPlaying = false;
    KELMORA_COMPONENT(ClipPlayer, Named("Clip", _clip), Named("PlayOnEnable", _playsOnEnable))
};

} // namespace kelmora
