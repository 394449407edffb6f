#pragma once

#include "app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/window/window.hpp"
#include "tools/drive/sight.hpp"

namespace kelmora {

struct Percentiles {
    double Median = 0;
    double P95 = 0;
};

struct FrameTimings {
    Percentiles UpdateMs;
    Percentiles FrameMs;
    /// The most in one frame.
    int DrawCalls = 0;
};

/// Runs the whole real game without a display. Its clock moves 1/60 s a frame, and stands still while a worker's job is
/// under way, however busy the machine, and for up to a real second while a request is. It draws, and opens a GL
/// context, only when asked to.
///
/// Positions are window pixels from the top left. Once the game has quit, no further frame runs.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    /// Opens the first scene.
    explicit Driver(const Options& options);
    /// Quits.
    ~Driver();

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// Tests the condition after each frame; throws, saying what is on screen, if it does not hold within the limit.
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    /// The same for what is on screen, which is looked at ten times a second.
    Sight WaitToSee(const std::function<bool(const Sight&)>& condition, double limitSeconds = 60);
    Sight Look() const;

    void Tap(Vec2 position);
    /// Waits until something of that name or label takes a tap, and taps it.
    void TapButton(std::string_view nameOrLabel, double limitSeconds = 60);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Type(std::string text);
    void Press(Key key);
    void SetFocus(bool hasFocus);
    void Resize(Vec2i size);

    /// Makes the GL context, unless it is there already.
    Window& OpenWindow();
    /// The window's picture, at the best quality.
    Bitmap Capture();
    void Shot(const std::filesystem::path& file);
    /// Runs frames, and draws each to the end as the game's window would.
    FrameTimings Frames(int count);
    /// Runs one frame without drawing it, and gives the time of its update.
    double TimeUpdateMs();
    /// The median time of a frame that only blends one picture over the window: the measure of this machine.
    double YardstickMs(int count);

    /// As closing the window does. Asking twice is harmless.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

private:
    void Step();

    int _errorsBefore;
    std::optional<Window> _window;
    Application _application;
    bool _hasQuit = false;
};

} // namespace kelmora
