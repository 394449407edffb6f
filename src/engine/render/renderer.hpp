#pragma once

#include "engine/graphics/camera.hpp"

namespace kelmora {

enum class DrawQuality {
    /// By the quality level and by what the device can keep up.
    Play,
    /// For a still picture, whatever it costs.
    Best,
};

/// Draws the scenes. It needs an open `Window`.
namespace Renderer {

bool CanDraw();

/// Draws all cameras and then the overlay. The picture has the screen's size and is good until the next call.
RenderTarget& DrawFrame(DrawQuality quality = DrawQuality::Play);

/// What a frame does besides drawing: decoded pictures that nobody drew are dropped, and what was let go leaves the
/// device. For a time in which nothing is drawn, such as while the window is minimised.
void KeepHouse();

/// Draws one camera into its target now, enabled or not, so that the target can be read back. Throws for a camera
/// without one, and does nothing while no window is open.
void DrawIntoTarget(const Camera& camera);

/// Draws what a camera sees into a new picture of that size. Throws while no window is open.
Bitmap Photograph(Camera& camera, Vec2i size);

/// Of the last frame.
int DrawCalls();
int Triangles();

} // namespace Renderer
} // namespace kelmora
