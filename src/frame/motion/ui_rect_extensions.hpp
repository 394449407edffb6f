#pragma once

#include "engine/graphics/camera.hpp"
#include "engine/scene/rect_transform.hpp"

namespace kelmora::UiRectExtensions {

/// The point of the rectangle's plane under its pivot, at the camera's own depth. When the camera can't see that plane,
/// the rectangle's position.
Vec3 GetWorldPosition(const RectTransform& rt, const Camera& cam);

/// The axis-aligned box around its corners.
Bounds GetWorldBounds(const RectTransform& rt);

} // namespace kelmora::UiRectExtensions
