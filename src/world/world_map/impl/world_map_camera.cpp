/*
 * Moves the map's camera by dragging, within its bounds, and slides the two bars in and out. Bar
 * movements replace each other, so Show and Hide may be called at any time after OnCreate has
 * measured the bars.
 */
#include "world/world_map/impl/world_map_camera.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/drag/drag_handler.hpp"

namespace kelmora {

namespace {

constexpr float BAR_SECONDS = 0.5f;

} // namespace

void WorldMapCamera::SetEnabled(bool enabled) const {
    _dragHandler->SetEnabled(enabled);
}

Vec3 WorldMapCamera::Clamped(Vec3 position) const {
    // With size 5 and aspect 1.6 the view reaches 8 sideways and 5 up; bounds from -10 to 10 then
    // leave x between -2 and 2, and y between -5 and 5.
    const Vec2 halfView = Vec2(_camera->Aspect(), 1) * _camera->OrthographicSize;
    const Vec2 inside =
        glm::max(glm::min(Vec2(position), Vec2(Bounds.Max()) - halfView), Vec2(Bounds.Min()) + halfView);
    return {inside, position.z};
}

void WorldMapCamera::Update() {
    if (_dragHandler->Enabled()) {
        // Subtracted, so the map goes with the drag while the camera goes against it.
        GetNode().SetPosition(Clamped(GetNode().Position() - _dragHandler->GetVelocity()));
    }
}

void Blackbars::Show() {
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Join(Tween::AnchoredMoveY(_topBar, 0, BAR_SECONDS).From(_hiddenTopY))
                    .Join(Tween::AnchoredMoveY(_bottomBar, 0, BAR_SECONDS).From(_hiddenBottomY));
}

void Blackbars::Hide() {
    _sequence.Kill();
    // No starting value, unlike in Show: bars caught halfway return from where they are.
    _sequence = Sequence(this)
                    .Join(Tween::AnchoredMoveY(_topBar, _hiddenTopY, BAR_SECONDS))
                    .Join(Tween::AnchoredMoveY(_bottomBar, _hiddenBottomY, BAR_SECONDS));
}

void Blackbars::OnCreate() {
    // A top bar 80 high hides at 80 and such a bottom bar at -80; both show at 0.
    _hiddenTopY = _topBar->Size().y;
    _hiddenBottomY = -_bottomBar->Size().y;
}

} // namespace kelmora
