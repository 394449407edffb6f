/*
 * Moves a node and its camera to the view of the live `VirtualCamera` once per frame. `Direct`
 * tracks the viewpoints, notices a change of the live one, and shows its shot, blended from the
 * last shown shot while a blend runs.
 */
#include "engine/cameras/camera_director.hpp"

#include "engine/core/engine.hpp"
#include "engine/graphics/camera.hpp"

namespace kelmora {

void CameraDirector::OnLoaded() {
    _camera = GetNode().Get<Camera>();
    if (!_camera) {
        throw AssetError("There is no camera on this node.");
    }
    // Kept before `Show` overwrites the camera's lens, for viewpoints that set none of their own.
    _authored.FieldOfView = _camera->FieldOfView;
    _authored.OrthographicSize = _camera->OrthographicSize;
}

void CameraDirector::OnCreate() {
    Engine::Current().Schedule(FramePhase::Cameras, this, [this] {
        if (IsActiveAndEnabled()) {
            Direct(Time::Delta());
        }
    });
}

void CameraDirector::OnDisable() {
    // With no last shot, the first view after enabling again is a cut, not a blend from an old
    // place.
    _shown.reset();
    _blendFrom.reset();
}

void CameraDirector::Direct(float seconds) {
    const Ref<VirtualCamera> live = TrackAll(seconds);
    if (std::exchange(_live, live) != live) {
        // `_shown` may itself be a blended shot, so a change in the middle of a blend goes on from
        // the current picture without a jump.
        _blendFrom = _shown;
        _blendTime = 0;
    }
    if (live) {
        Show(Blended(ShotOf(*live), seconds));
    }
}

// Those on standby follow their targets too, so that a blend heads for the right place. Gives the live one.
VirtualCamera* CameraDirector::TrackAll(float seconds) const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* viewpoint : VirtualCamera::AllEnabled()) {
        if (&viewpoint->GetNode().GetScene() == &GetNode().GetScene()) {
            viewpoint->Track(seconds);
            // On a tie, `>=` takes the later in the list, which is why `MakeLive` moves a
            // viewpoint to the end.
            live = !live || viewpoint->Priority >= live->Priority ? viewpoint : live;
        }
    }
    return live;
}

CameraDirector::Shot CameraDirector::ShotOf(const VirtualCamera& viewpoint) const {
    const Node& node = viewpoint.GetNode();
    return {node.Position() + node.Rotation() * viewpoint.Offset, node.Rotation(),
            viewpoint.FieldOfView.value_or(_authored.FieldOfView),
            viewpoint.OrthographicSize.value_or(_authored.OrthographicSize)};
}

CameraDirector::Shot CameraDirector::Blended(const Shot& goal, float seconds) {
    _blendTime += seconds;
    // With `BlendSeconds` at 0 this is true at once, so the division below never meets a zero.
    if (!_blendFrom || _blendTime >= BlendSeconds) {
        _blendFrom.reset();
        return goal;
    }
    // After 0.75 of 1.5 seconds, the ease gets 0.5. `goal` is computed afresh each frame, so the
    // blend follows a moving viewpoint.
    const float share = Eased(BlendEase, _blendTime / BlendSeconds);
    return {LerpUnclamped(_blendFrom->Position, goal.Position, share),
            glm::slerp(_blendFrom->Rotation, goal.Rotation, share),
            LerpUnclamped(_blendFrom->FieldOfView, goal.FieldOfView, share),
            LerpUnclamped(_blendFrom->OrthographicSize, goal.OrthographicSize, share)};
}

void CameraDirector::Show(const Shot& shot) {
    _shown = shot;
    GetNode().SetPosition(shot.Position);
    GetNode().SetRotation(shot.Rotation);
    _camera->FieldOfView = shot.FieldOfView;
    _camera->OrthographicSize = shot.OrthographicSize;
}

} // namespace kelmora
