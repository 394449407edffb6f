#pragma once

#include "engine/graphics/camera.hpp"

namespace kelmora {

/// How the world is seen on the screen: through a camera, or without one as the overlay, whose world is in pixels.
class Viewpoint {
public:
    explicit Viewpoint(const Camera* camera = nullptr);

    const Rect& Viewport() const { return _viewport; }
    Vec2 ToScreen(Vec3 world) const;
    /// The box around a rectangle in the XY plane of `placement`; none when all of it is behind the camera.
    std::optional<Rect> ScreenBounds(const Mat4& placement, const Rect& area) const;
    /// The point of that plane that is seen at a screen point.
    std::optional<Vec2> ToPlane(const Mat4& placement, Vec2 screenPoint) const;
    bool Hits(const Node& node, const Rect& area, Vec2 screenPoint) const;

private:
    /// To homogeneous pixels.
    Mat4 _projection{1};
    Rect _viewport;
};

} // namespace kelmora
