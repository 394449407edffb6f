/*
 * Turns icon rectangles into camera positions that keep the view on the map, then jumps or tweens
 * there. Dragging moves the same camera, and the camera lock event switches it on and off; Cleanup
 * ends that subscription and hides the bars.
 */
#include "world/world_map/impl/camera_handler.hpp"

#include "engine/graphics/camera.hpp"
#include "frame/events/events.hpp"
#include "frame/motion/ui_rect_extensions.hpp"
#include "world/world_map/impl/world_map_icon.hpp"

namespace kelmora {

namespace WorldMapHandlers {

CameraHandler::CameraHandler(Ref<Camera> camera, const Node& stage)
    : _camera(std::move(camera)),
      _blackbars(stage.GetInChildren<Blackbars>()),
      _worldMapCamera(stage.GetInChildren<WorldMapCamera>()) {
    // Measured once, here: a viewport that changes size later does not move these limits.
    _worldMapCamera->Bounds = UiRectExtensions::GetWorldBounds(stage.Find("Viewport")->GetRect());
    Events::ToggleCameraLock.Add(this, [this](bool isLocked) { _worldMapCamera->SetEnabled(!isLocked); });
}

Tween CameraHandler::PanToLocation(const WorldMapIcon& icon, float duration) {
    return PanTo(PlaceOver(icon.GetRect()), duration);
}

Tween CameraHandler::PanToCenterOf(const WorldMapIcon& a, const WorldMapIcon& b, bool instant) {
    // Both ends are clamped already, and the point halfway between two places inside a rectangle
    // is inside it too, so the middle needs no clamping.
    const Vec3 middle = (PlaceOver(a.GetRect()) + PlaceOver(b.GetRect())) / 2.0f;
    // Set directly, so the place holds at once; the caller still gets a tween, of length zero.
    if (instant) {
        _worldMapCamera->GetNode().SetPosition(middle);
    }
    return PanTo(middle, instant ? 0 : PAN_DURATION);
}

void CameraHandler::Cleanup() {
    SetBlackBars(false);
    Events::ToggleCameraLock.RemoveAll(this);
}

Vec3 CameraHandler::PlaceOver(const RectTransform& rt) const {
    return _worldMapCamera->Clamped(UiRectExtensions::GetWorldPosition(rt, *_camera));
}

Tween CameraHandler::PanTo(Vec3 position, float duration) const {
    return Tween::Move(_worldMapCamera, position, duration);
}

} // namespace WorldMapHandlers

} // namespace kelmora
