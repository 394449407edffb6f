/*
 * Converts between screen points and a node's plane by building a Viewpoint from the camera of the
 * canvas above the node. It is looked up anew on each call, so nothing is kept between calls.
 */
#include "engine/ui/ui_space.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/impl/viewpoint.hpp"

namespace kelmora {
namespace {

Viewpoint ViewpointOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParent<Canvas>();
    // A node without a canvas above it gets a viewpoint with no camera.
    return Viewpoint(canvas ? canvas->WorldCamera().Get() : nullptr);
}

} // namespace

Vec2 UiSpace::WorldToScreen(const Node& node, Vec3 world) {
    return ViewpointOf(node).ToScreen(world);
}

Rect UiSpace::ScreenRect(const RectTransform& rect) {
    const Node& node = rect.GetNode();
    return ViewpointOf(node).ScreenBounds(node.WorldMatrix(), rect.LocalRect()).value_or(Rect());
}

std::optional<Vec3> UiSpace::ScreenToWorld(const Node& node, Vec2 screenPoint) {
    // Leaves out the scale, so that a node scaled to nothing still has a plane to meet. The point
    // found is in that unscaled space and goes back to the world through the same matrix.
    Mat4 unscaled = glm::mat4_cast(node.Rotation());
    unscaled[3] = Vec4(node.Position(), 1);
    const std::optional<Vec2> point = ViewpointOf(node).ToPlane(unscaled, screenPoint);
    return point ? std::optional<Vec3>(unscaled * Vec4(*point, 0, 1)) : std::nullopt;
}

std::optional<Vec2> UiSpace::ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return ViewpointOf(node).ToPlane(node.WorldMatrix(), screenPoint);
}

bool UiSpace::Contains(const RectTransform& rect, Vec2 screenPoint) {
    return ViewpointOf(rect.GetNode()).Hits(rect.GetNode(), rect.LocalRect(), screenPoint);
}

} // namespace kelmora
