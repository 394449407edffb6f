#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Camera;
class DragHandler;

/// Lets the player drag the map's camera about, and keeps its view on the map.
class WorldMapCamera final : public Component {
public:
    /// Switches the dragging.
    void SetEnabled(bool enabled) const;
    /// The nearest place from which the view stays inside the bounds; the lower limit wins when it does not fit.
    Vec3 Clamped(Vec3 position) const;

    kelmora::Bounds Bounds;

private:
    void Update() override;

    Ref<DragHandler> _dragHandler;
    Ref<Camera> _camera;
    KELMORA_COMPONENT(WorldMapCamera, _dragHandler, _camera)
};

/// The two bars that frame the flight like a film.
class Blackbars final : public Component {
public:
    void Show();
    void Hide();

private:
    void OnCreate() override;

    Ref<RectTransform> _topBar;
    Ref<RectTransform> _bottomBar;
    Tween _sequence;
    float _hiddenTopY = 0;
    float _hiddenBottomY = 0;
    KELMORA_COMPONENT(Blackbars, _topBar, _bottomBar)
};

} // namespace kelmora
