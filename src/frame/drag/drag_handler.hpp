#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Turns the held pointer, anywhere on the screen, into drag steps and a velocity that glides on after the release.
class DragHandler final : public Component {
public:
    /// A press on UI of these layers starts no drag.
    LayerMask BlockingLayer;
    /// Each frame of a drag, with the movement as a share of the screen's longer side.
    Signal<Vec2> OnDrag;

    bool IsDragging() const { return _isDragging; }
    /// Per frame, not per second.
    Vec3 GetVelocity() const { return _dragVelocity; }

private:
    void Update() override;
    void OnDisable() override { _isDragging = false; }
    void Step();
    bool IsBlocked() const;

    float _speed = 4;
    float _damping = 10;
    Vec3 _dragStartPos{0};
    Vec3 _dragVelocity{0};
    bool _isDragging = false;
    KELMORA_COMPONENT(DragHandler, _speed, _damping, BlockingLayer)
};

} // namespace kelmora
