/*
 * Works out which canvas governs another, and sizes root canvases to the screen or to their
 * camera's view. Changes of mode or camera go through `Settle`, which finds the outer canvas
 * first, because `Mode` and `FitToScreen` depend on it.
 */
#include "engine/ui/canvas.hpp"

#include "engine/graphics/screen.hpp"
#include "engine/ui/impl/canvas_surface.hpp"
#include "engine/ui/impl/canvas_system.hpp"

namespace kelmora {
namespace {

float PixelsPerUnit(Vec2 pixels) {
    const Vec2 scales = pixels / Canvas::REFERENCE_SIZE;
    // The smaller ratio wins, so the whole reference area fits: ratios of 2 and 1.5 give 1.5.
    return std::min(scales.x, scales.y);
}

void FillParent(RectTransform& rect) {
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetOffsets(Vec2(0), Vec2(0));
    rect.GetNode().SetLocalScale(1);
}

} // namespace

float Canvas::ScaleFactor() {
    return PixelsPerUnit(Screen::Size());
}

const Canvas& Canvas::Root() const {
    return _outer ? _outer->Root() : *this;
}

CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    // Camera mode without a camera counts as overlay, so `FitToScreen` may use `_camera` unchecked
    // in its other branch.
    return root._mode == CanvasMode::Camera && !root._camera ? CanvasMode::Overlay : root._mode;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    Settle();
}

Ref<Camera> Canvas::WorldCamera() const {
    if (Mode() == CanvasMode::Overlay) {
        return {};
    }
    return Root()._camera ? Root()._camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    Settle();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (_outer || _mode == CanvasMode::World) {
        return;
    }
    if (Mode() == CanvasMode::Overlay) {
        const Vec2 screen = Screen::Size();
        Cover({screen / 2.0f, 0}, NO_ROTATION, screen, screen.y);
    } else {
        const Node& eye = _camera->GetNode();
        Cover(eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(), _camera->PixelRect().Size,
              _camera->ViewSizeAt(_planeDistance).y);
    }
}

void Canvas::Cover(Vec3 center, Quat rotation, Vec2 pixels, float worldHeight) {
    Node& node = GetNode();
    RectTransform& rect = node.RectOrNull() ? node.GetRect() : *node.Add<RectTransform>();
    // One side matches the reference size, and the other is at least as long.
    const Vec2 size = pixels / PixelsPerUnit(pixels);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(size);

    const float parentScale = node.ParentOrNull() ? node.ParentOrNull()->WorldScale().y : 1;
    // Divides out the parent's scale: 1000 world units over a height of 500 give 2, or 1 under a
    // parent scaled by 2. A parent scale of 0 would divide by zero, so 1 is used.
    node.SetLocalScale(parentScale != 0 ? worldHeight / size.y / parentScale : 1);
    node.SetRotation(rotation);
    node.SetPosition(center);
    _wasFitted = true;
}

void Canvas::Settle() {
    Node& node = GetNode();
    const Node* parent = node.ParentOrNull();
    _outer = parent && _mode != CanvasMode::World ? parent->GetInParent<Canvas>() : nullptr;
    // A nested canvas with its own camera cannot be drawn within an overlay, so it becomes a root
    // itself.
    const bool leavesOverlay =
        _outer && _mode == CanvasMode::Camera && _camera && _outer->Mode() == CanvasMode::Overlay;
    if (leavesOverlay) {
        _outer = nullptr;
    }
    // Only a canvas that `Cover` had placed is reset to fill its parent, and only once, so a
    // layout set by hand survives.
    if (_outer && std::exchange(_wasFitted, false)) {
        FillParent(GetRect());
    }
    // Later calls find the flag set and do not list it twice.
    if (!std::exchange(_isListed, true)) {
        CanvasSystem::Get().Add(this);
    }
    if (_mode != CanvasMode::Overlay && !node.Get<CanvasSurface>()) {
        node.Add<CanvasSurface>([this](CanvasSurface& surface) { surface.Shown = this; });
    }
    FitToScreen();
}

} // namespace kelmora
