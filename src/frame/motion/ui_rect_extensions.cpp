/*
 * Works out world-space positions and boxes for UI rectangles.
 */
#include "frame/motion/ui_rect_extensions.hpp"

namespace kelmora::UiRectExtensions {

Vec3 GetWorldPosition(const RectTransform& rt, const Camera& cam) {
    const Node& node = rt.GetNode();
    const Ray ray = cam.ScreenToRay(cam.WorldToScreen(node.Position()));
    const std::optional<float> distance = ray.HitPlane(node.Position(), node.Forward());
    // Only x and y come from the hit; z is replaced by the camera's.
    return distance ? Vec3(Vec2(ray.At(*distance)), cam.GetNode().Position().z) : node.Position();
}

Bounds GetWorldBounds(const RectTransform& rt) {
    const std::array<Vec3, 4> corners = rt.WorldCorners();
    // Starts from a real corner, since a box started at the origin would always include it.
    Bounds bounds{corners.front()};
    for (const Vec3& corner : corners) {
        bounds.Encapsulate(corner);
    }
    return bounds;
}

} // namespace kelmora::UiRectExtensions
