#pragma once

#include "engine/scene/rect_transform.hpp"

/// Between the screen, in pixels from the bottom left, and the nodes of a canvas of any mode: each call finds the
/// node's canvas and its camera by itself. To put UI over a 3D point, give `Camera::WorldToScreen`'s result to
/// `ScreenToWorld` or `ScreenToLocal`.
namespace kelmora::UiSpace {

/// Where a world position within the node's canvas, such as its own or a corner's, is on the screen.
Vec2 WorldToScreen(const Node& node, Vec3 world);
inline Vec2 ScreenPosition(const Node& node) {
    return WorldToScreen(node, node.Position());
}
/// The upright box around the rectangle.
Rect ScreenRect(const RectTransform& rect);

/// The point of the node's plane that is seen there; none when the plane is edge-on or behind the camera.
std::optional<Vec3> ScreenToWorld(const Node& node, Vec2 screenPoint);
/// The same in the node's own space; also none when the node is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
bool Contains(const RectTransform& rect, Vec2 screenPoint);

} // namespace kelmora::UiSpace
