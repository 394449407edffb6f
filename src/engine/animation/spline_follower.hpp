#pragma once

#include "engine/animation/spline_container.hpp"

namespace kelmora {

/// Carries its node along a spline at an even pace.
class SplineFollower final : public Component {
public:
    Ref<SplineContainer> Container;
    /// Seconds for the whole length.
    float Duration = 1;
    /// Where it starts, as a fraction of the length.
    float StartOffset = 0;
    bool Loop = true;
    bool PlayOnCreate = true;
    /// Turns the node's Z axis along the spline.
    bool FacesAhead = true;
    /// Faces ahead without tilting where the spline climbs or falls.
    bool StaysLevel = false;

    /// From where it stands.
    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    /// Goes to its start at once.
    void Restart(bool play);
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnCreate() override { _isPlaying = _isPlaying || PlayOnCreate; }
    void Update() override;
    void Place() const;

    float _travelled = 0;
    bool _isPlaying = false;
    KELMORA_COMPONENT(SplineFollower, Optional(Container), Duration, StartOffset, Loop, PlayOnCreate, FacesAhead,
                      StaysLevel)
};

} // namespace kelmora
