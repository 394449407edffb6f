#pragma once

#include "engine/graphics/camera.hpp"
#include "engine/ui/ui_element.hpp"

namespace kelmora {

enum class CanvasMode {
    /// Over everything that cameras draw. Its world positions are screen pixels.
    Overlay,
    /// Fills its camera's view at a distance, so that nearer models stand in front of it. An overlay while it has none.
    Camera,
    /// Stays where its node is, for every camera that sees its layer.
    World,
};
BOOST_DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World)

/// The top of a piece of UI: graphics are drawn and hit only below one.
///
/// An overlay or camera canvas sets its own rectangle and scale, also while inactive, so that it covers the screen and
/// is at least `REFERENCE_SIZE` units. Inside another canvas it is a plain rectangle of that one, and serves only to
/// give its part a sort order; but one that has a camera of its own stands apart from an overlay.
class Canvas final : public UiElement {
public:
    static constexpr Vec2 REFERENCE_SIZE{390, 844};

    /// Screen pixels to a unit of an overlay or camera canvas.
    static float ScaleFactor();

    /// The outermost canvas of its piece of UI, which may be itself. Its mode and camera count.
    const Canvas& Root() const;
    bool IsRoot() const { return !_outer; }
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);

    /// Through which it is seen: none for an overlay, and for a world canvas without its own the main camera.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    void SetPlaneDistance(float distance);

    /// Higher is drawn later and hit first; of equals, the later in the scenes is. A nested canvas without an order of
    /// its own stays in its place in the tree.
    int SortOrder() const { return _sortOrder.value_or(0); }
    bool HasSortOrder() const { return _sortOrder.has_value(); }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// Brings a root's rectangle and placement up to date. The engine does so in every frame.
    void FitToScreen();

    void Describe(UiTraits& traits) override { traits.OwnCanvas = this; }

private:
    void OnCreate() override { Settle(); }
    void OnAncestorsChanged() override { Settle(); }
    void Settle();
    void Cover(Vec3 center, Quat rotation, Vec2 pixels, float worldHeight);

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    std::optional<int> _sortOrder;
    Ref<Canvas> _outer;
    bool _isListed = false;
    bool _wasFitted = false;
    KELMORA_COMPONENT(Canvas, Named("Mode", _mode), Optional("Camera", _camera), Named("PlaneDistance", _planeDistance),
                      Named("SortOrder", _sortOrder))
};

} // namespace kelmora
