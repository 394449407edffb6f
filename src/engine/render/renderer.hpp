#pragma once

#include "engine/graphics/camera.hpp"

namespace kelmora {

class Model;

enum class DrawQuality {
    /// By the quality level and by what the device can keep up.
    Play,
    /// For a still picture, whatever it costs.
    Best,
};

/// While one lives, every frame shows again the last picture drawn, unchanged: for a change of scene, in which one
/// screen is taken down before the next is set up, so that neither is seen half made. A frame is drawn all the same
/// while there is no picture of the screen's size. Costs nothing; frames that it holds draw nothing.
class PictureHold final {
public:
    PictureHold();
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;
    ~PictureHold();
};

/// Draws the scenes. It needs an open `Window`.
namespace Renderer {

bool CanDraw();

/// While a `PictureHold` lives.
bool IsPictureHeld();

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

/// Has the model's surfaces drawn once between the coming frames (`DrawAhead`) as a camera draws them into a texture
/// on the offscreen layer, lit by a light without shadows, so that the frame which first shows them compiles nothing:
/// for a model that a popup is about to show.
void DrawAheadOffscreen(const Model& model);

/// Of the last frame.
int DrawCalls();
int Triangles();

} // namespace Renderer
} // namespace kelmora
