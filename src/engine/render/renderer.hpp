#pragma once

#include "engine/graphics/camera.hpp"

namespace kelmora {

class Model;
class Node;

/// Holds what `Renderer::ReadyMeshesBelow` placed, while it lives.
using ReadiedMeshes = std::shared_ptr<const void>;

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

/// Places the surfaces of the mesh renderers at and below the node, inactive ones too, in the batches that the cameras
/// draw, and has the programs with which they will be drawn drawn ahead (`DrawAhead`), so that the frame which first
/// shows them places and compiles nothing: for a popup that is about to be shown, which would otherwise place all its
/// vertices in its first frame (the map's land has some 47,000). They stay placed, shown or not, while the handle
/// lives, and what is not drawn by then goes at the first frame after it is dropped. A lit surface that receives
/// shadows is not drawn ahead but on the offscreen layer, since it is not known before its camera draws it whether a
/// shadow falls on it. Main thread.
ReadiedMeshes ReadyMeshesBelow(const Node& root);

/// Of the last frame.
int DrawCalls();
int Triangles();
/// The vertices that the last frame placed in the world, of meshes that came into view, changed or moved.
int64_t PlacedVertices();

} // namespace Renderer
} // namespace kelmora
