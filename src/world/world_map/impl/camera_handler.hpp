/*
 * Declares the handler that moves the map's camera and shows the bars; its jumps and pans share
 * one clamped placement.
 */
#pragma once

#include "world/world_map/impl/world_map_camera.hpp"
#include "world/world_map/world_map_service.hpp"

namespace kelmora {

namespace WorldMapHandlers {

class CameraHandler final : public ICameraHandler, public Object {
public:
    // In seconds. Clicks on a city pan at this pace too.
    static constexpr float PAN_DURATION = 0.333f;

    /// `stage` is the node below which the map lies.
    CameraHandler(Ref<Camera> camera, const Node& stage);

    Tween PanToLocation(const WorldMapIcon& icon, float duration) override;
    Tween PanToCenterOf(const WorldMapIcon& a, const WorldMapIcon& b, bool instant) override;
    void Cleanup() override;
    void SetBlackBars(bool val) override { val ? _blackbars->Show() : _blackbars->Hide(); }
    void SetPosition(const RectTransform& rt) override { _worldMapCamera->GetNode().SetPosition(PlaceOver(rt)); }

private:
    // The camera position over the rectangle's place, or as near to it as the bounds allow.
    Vec3 PlaceOver(const RectTransform& rt) const;
    Tween PanTo(Vec3 position, float duration) const;

    Ref<Camera> _camera;
    Ref<Blackbars> _blackbars;
    // This one is moved; `_camera` only serves to work out where a rectangle lies.
    Ref<WorldMapCamera> _worldMapCamera;
};

} // namespace WorldMapHandlers

} // namespace kelmora
