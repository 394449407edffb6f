/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds its events to the engine and copies
 * finished frames into it. The constructor sets hints, starts SDL's video and then calls Open;
 * Close undoes whatever part of that succeeded. Present and Capture share Fill, which copies the
 * frame into the back buffer, so a capture is read from there without being shown.
 */
#include "engine/window/window.hpp"

#include "engine/core/engine.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/window/window_events.hpp"

#include <SDL.h>

namespace kelmora {
namespace {

constexpr Color BAR_COLOR = Color::FromRgb(0x1A2142);
constexpr float SHARE_OF_DISPLAY = 0.9f;
constexpr Vec2i LEAST_SIZE{120, 160};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Left alone, SDL falls back to a driver that shows nothing. The variable SDL_VIDEODRIVER still has the last word.
void ChooseVideoDriver(bool isOffscreen) {
    // An override left by an earlier offscreen window would outrank the plain hint set below.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drivers are tried in the order given, so X11 comes first even on a Wayland desktop.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

Vec2i FittedSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return Screen::DEFAULT_SIZE;
    }
    // Only the height is fitted, and the window never grows past the default size. A usable height
    // of 1000 leaves 900 for it.
    const float scale = std::min(1.0f, usable.h * SHARE_OF_DISPLAY / Screen::DEFAULT_SIZE.y);
    return glm::round(Vec2(Screen::DEFAULT_SIZE) * scale);
}

} // namespace

Window::Window(const WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report each touch as a mouse event, and one press would be fed
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    ChooseVideoDriver(settings.IsOffscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
    try {
        Open(settings);
    } catch (...) {
        // The destructor does not run when a constructor throws, so a half-opened window is closed
        // here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Vec2i size = settings.Size.value_or(FittedSize());
    _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    // Also catches a failed window, for which no context was tried.
    if (!_context) {
        Fail("OpenGL ES 3 is not available");
    }
    Gl::ContextCreated();
    if (settings.IsOffscreen) {
        return;
    }
    SDL_SetWindowMinimumSize(_window, LEAST_SIZE.x, LEAST_SIZE.y);
    // A software renderer does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(Gl::IsSoftware() ? 0 : 1);
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }
    Screen::SetWindowSize(PixelSize());
}

void Window::Close() {
    if (_context) {
        // Gl hears of the loss while the context still exists; the context then goes before its
        // window, and the video subsystem last.
        Gl::ContextLost();
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Refreshed before each event, because pointer positions are converted by the window's
        // current size.
        Screen::SetWindowSize(PixelSize());
        DispatchWindowEvent(event);
    }
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present(RenderTarget& frame) {
    Fill(frame);
    SDL_GL_SwapWindow(_window);
}

void Window::PresentBlended(Texture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, PixelSize().x, PixelSize().y);
    Gl::SetMode(Gl::Mode::Overlay);
    const std::array<BatchVertex, 4> corners = {
        {{{-1, 1, 0}, {0, 0}}, {{1, 1, 0}, {1, 0}}, {{1, -1, 0}, {1, 1}}, {{-1, -1, 0}, {0, 1}}}};
    _triangles.AddQuads(&texture, corners);
    _triangles.Flush();
    SDL_GL_SwapWindow(_window);
}

Bitmap Window::Capture(RenderTarget& frame) {
    Fill(frame);
    Bitmap picture(PixelSize());
    // Fill leaves the frame bound for reading, so the window has to be bound in its place.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, picture.Size().x, picture.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // OpenGL returns the bottom row first.
    picture.FlipRows();
    for (Color32& pixel : picture.Pixels()) {
        pixel.A = UINT8_MAX;
    }
    return picture;
}

void Window::Finish() {
    glFinish();
}

Vec2i Window::PixelSize() const {
    Vec2i size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Fill(RenderTarget& frame) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A frame of the window's own size covers it all, so the clear is needed only when bars may
    // show.
    if (frame.Size() != PixelSize()) {
        glClearColor(BAR_COLOR.R, BAR_COLOR.G, BAR_COLOR.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const int left = Screen::Margin();
    // The destination's top and bottom are swapped, which turns the frame upside down without
    // scaling it. With a margin of 100, a 600 by 800 frame fills x from 100 to 700, its row 0 at y
    // 800.
    glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), left, frame.Height(), left + frame.Width(), 0,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace kelmora
