#pragma once

#include "engine/graphics/camera.hpp"
#include "engine/graphics/triangle_batch.hpp"

namespace kelmora {

/// Where blended things are being drawn.
///
/// Blending is on and premultiplied, both sides of a triangle show, and depth is not written; it is tested in a
/// camera's pass only. Code that draws with a program of its own calls `Triangles.Flush()` first, and leaves that state
/// as it found it. The picture may lie upside down in its framebuffer, so place things by `ViewProjection` alone.
struct DrawPass {
    /// Null in the overlay pass.
    const Camera* Viewer;
    /// From the world to clip space; in the overlay pass, from screen pixels at any Z.
    Mat4 ViewProjection;
    /// Of the viewport.
    Vec2i PixelSize;
    TriangleBatch& Triangles;
};

/// Something that cameras draw after the solid meshes: by rising `SortOrder`, and within one order from far to near.
/// See-through meshes have order 0. A class that overrides `OnEnable` or `OnDisable` calls the ones here too.
class Drawable : public Component {
public:
    /// Must call no game code.
    virtual void Draw(DrawPass& pass) = 0;

    /// Stamps the pictures that it would draw (`Texture::Stamp`), for a frame in which its camera is covered.
    virtual void KeepInUse() {}
    virtual bool IsSeenBy(const Camera& camera) const { return camera.Layers.Contains(GetNode().GetLayer()); }
    virtual int SortOrder() const { return 0; }
    /// The point whose distance counts.
    virtual Vec3 SortPoint() const { return GetNode().Position(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// How the user interface takes part in a frame without the renderer knowing it: `Engine::System<DrawHooks>()`.
struct DrawHooks final : Object {
    /// Raised before anything is drawn. Not every frame is drawn.
    Signal<> BeforeDraw;
    /// Raised after all cameras, to draw over the screen.
    Signal<DrawPass&> Overlay;
    /// Asked after `BeforeDraw`. While the overlay hides the whole screen, cameras without a target are skipped.
    std::function<bool()> IsScreenCovered;
    /// Asked after `BeforeDraw`: the height in pixels of a band along the screen's bottom that the overlay hides.
    std::function<float()> CoveredAtBottom;
};

} // namespace kelmora
