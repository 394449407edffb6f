#pragma once

#include "engine/graphics/render_target.hpp"
#include "engine/graphics/triangle_batch.hpp"

struct SDL_Window;

namespace kelmora {

struct WindowSettings {
    std::string Title;
    /// Without one: portrait, fitted to the display.
    std::optional<Vec2i> Size;
    /// Needs no display, shows nothing and gets no input.
    bool IsOffscreen = false;
};

/// The window and its GL context. One exists at a time; while it does, `Renderer` can draw.
class Window {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes the size, input, focus, low memory and a request to close on to the engine.
    void PumpEvents();
    bool IsMinimised() const;

    /// Shows a frame, with bars at its sides where the window is wider.
    void Present(RenderTarget& frame);
    /// A frame that only blends one texture over the window: the yardstick by which other frames are measured.
    void PresentBlended(Texture& texture);
    /// The window as `Present` would fill it.
    Bitmap Capture(RenderTarget& frame);
    /// Blocks until all that was drawn is done.
    void Finish();

private:
    void Open(const WindowSettings& settings);
    void Close();
    Vec2i PixelSize() const;
    void Fill(RenderTarget& frame);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    TriangleBatch _triangles;
};

} // namespace kelmora
