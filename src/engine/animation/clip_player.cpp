/*
 * Starts its clip afresh and advances it each frame, until one that does not loop has ended.
 */
#include "engine/animation/clip_player.hpp"

#include "engine/animation/impl/pose.hpp"

namespace kelmora {

void ClipPlayer::OnLoaded() {
    GetPose().Bind(GetNode(), Require(_clip));
}

void ClipPlayer::OnEnable() {
    if (_playsOnEnable) {
        Play();
    }
}

void ClipPlayer::Play() {
    _isPlaying = true;
    GetPose().Invalidate();
    BeginClip(Require(_clip));
}

void ClipPlayer::Animate(float seconds) {
    if (!_isPlaying) {
        return;
    }
    AdvanceClip(seconds);
    if (!_clip->Loop && ClipProgress() >= 1) {
        // Cleared before the signal, so that a listener may call Play again.
        _isPlaying = false;
        Finished.Raise();
    }
}

} // namespace kelmora
