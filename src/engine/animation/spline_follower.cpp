/*
 * Adds each frame's share of the duration to the way travelled, and places the node at that share
 * plus its start offset.
 */
#include "engine/animation/spline_follower.hpp"

#include "engine/time/time.hpp"

namespace kelmora {

void SplineFollower::Restart(bool play) {
    _travelled = 0;
    _isPlaying = play;
    Place();
}

void SplineFollower::Update() {
    if (!_isPlaying || Duration <= 0) {
        return;
    }
    _travelled += Time::Delta() / Duration;
    _travelled = Loop ? Repeat(_travelled, 1) : Clamp01(_travelled);
    // Without a loop it stops on reaching 1, and Place still runs once more to show the end.
    _isPlaying = Loop || _travelled < 1;
    Place();
}

void SplineFollower::Place() const {
    if (!Container) {
        return;
    }
    const float fraction = Loop ? Repeat(StartOffset + _travelled, 1) : StartOffset + _travelled;
    GetNode().SetPosition(Container->WorldPositionAt(fraction));
    if (FacesAhead) {
        const Vec3 ahead = Container->WorldDirectionAt(fraction);
        GetNode().SetRotation(LookRotation(StaysLevel ? Vec3(ahead.x, 0, ahead.z) : ahead));
    }
}

} // namespace kelmora
