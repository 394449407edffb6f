#pragma once

#include "engine/graphics/render_target.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

enum class CameraClear {
    /// Starts from the background colour.
    Color,
    /// Draws over what earlier cameras drew.
    Depth,
};
BOOST_DESCRIBE_ENUM(CameraClear, Color, Depth)

/// Draws what lies along its node's forward axis, onto the screen or into a target. The node's scale is ignored.
/// Screen positions are pixels from the bottom left of the screen, or of the target.
class Camera final : public Component {
public:
    /// The enabled camera with `IsMain` that was enabled last; empty when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();

    bool IsMain = false;
    bool Orthographic = false;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    float Near = 0.3f;
    float Far = 1000;
    LayerMask Layers{Layer::Default, Layer::UI, Layer::IgnoreRaycast};
    /// Cameras with a target draw before those without; within each kind a higher order draws later.
    int Order = 0;
    CameraClear Clear = CameraClear::Color;
    Color BackgroundColor = Color::FromRgb(0x8FD3F4);
    /// Null for the screen.
    std::shared_ptr<RenderTarget> Target;
    /// The share of the screen or target that it fills.
    Rect Viewport{{0, 0}, {1, 1}};

    /// The viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;

    /// From the world to a space in which the camera looks along +Z.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    /// The width and height that it sees at that distance.
    Vec2 ViewSizeAt(float distance) const;

    /// Z is the distance ahead of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    KELMORA_COMPONENT(Camera, IsMain, Orthographic, FieldOfView, OrthographicSize, Near, Far, Layers, Order, Clear,
                      BackgroundColor, Optional(Target), Viewport)
};

} // namespace kelmora
