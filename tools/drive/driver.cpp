/*
 * Runs the application one frame at a time, at the caller's pace. Each frame moves the game on by
 * the same FRAME_SECONDS, however long it really takes. Input is fed first and followed by frames
 * in which the game can act on it. The offscreen window is opened when something first has to be
 * drawn, and is then kept for later calls.
 */
#include "tools/drive/driver.hpp"

#include "engine/files/files.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tasks/main_thread.hpp"
#include "platform/quit_signals.hpp"

namespace kelmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds PATIENCE{1};
constexpr int TAP_FRAMES = 3;
constexpr int FRAMES_BETWEEN_LOOKS = 6;

// Rounds to the nearest frame, so a wait far shorter than one frame runs none.
int FramesIn(double seconds) {
    return RoundToInt(seconds / Driver::FRAME_SECONDS);
}

// Half a pixel is added to aim at the pixel's centre: (10, 20) becomes (10.5, 20.5).
Vec2 OnScreen(Vec2 windowPixel) {
    return Screen::FromWindow(windowPixel + 0.5f);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Percentiles PercentilesOf(std::vector<double> samples) {
    if (samples.empty()) {
        return {};
    }
    std::ranges::sort(samples);
    // With 20 samples these are indices 10 and 19, the upper of the two middle values and the
    // largest. The second index stays below the size for any count above zero.
    return {samples[samples.size() / 2], samples[samples.size() * 95 / 100]};
}

} // namespace

Driver::Driver(const Options& options)
    : _errorsBefore(UnhandledErrors::Count()), _application(options, RunMode::Driven) {
    _application.OpenFirstScene();
}

Driver::~Driver() {
    Quit();
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count && !_hasQuit; ++frame) {
        // Pending work gets time to finish before the step, so that what a frame sees depends less
        // on the machine's speed.
        PendingWork::WaitForAll(PATIENCE);
        Step();
        Engine::Current().Idle();
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame and again after the last. A limit of two
    // frames gives three checks, and a limit of zero gives one.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || _hasQuit) {
            throw std::runtime_error(fmt::format("Waited in vain; on screen: {}", Look().ToJson()));
        }
        RunFrames();
    }
}

Sight Driver::WaitToSee(const std::function<bool(const Sight&)>& condition, double limitSeconds) {
    Sight sight;
    int frame = 0;
    // Looks at frames 0, 6, 12 and so on, and counts the others as not yet met. The sight that is
    // returned is the one that met the condition.
    WaitUntil([&] { return frame++ % FRAMES_BETWEEN_LOOKS == 0 && condition(sight = Look()); }, limitSeconds);
    return sight;
}

Sight Driver::Look() const {
    Sight sight = Sight::Now();
    // Errors from before this driver was made are left out.
    sight.Errors = UnhandledErrors::Count() - _errorsBefore;
    return sight;
}

void Driver::Tap(Vec2 position) {
    Input::FeedPointerDown(OnScreen(position));
    // The pointer stays down for several frames before it is lifted, and one more frame then
    // handles the release.
    RunFrames(TAP_FRAMES);
    Input::FeedPointerUp(OnScreen(position));
    RunFrames();
}

void Driver::TapButton(std::string_view nameOrLabel, double limitSeconds) {
    const Sight sight = WaitToSee([&](const Sight& seen) { return seen.HasButton(nameOrLabel); }, limitSeconds);
    // No frame runs between the look and the tap, so the button is still where it was seen.
    Tap(sight.FindButton(nameOrLabel)->Position);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::FeedPointerDown(OnScreen(from));
    RunFrames();
    // At least one move is made, even for a drag of zero seconds. Four frames from 0 to 100 move
    // to 25, 50, 75 and 100, so the last move is at the target before the pointer is lifted.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames && !_hasQuit; ++frame) {
        Input::FeedPointerMove(OnScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
        RunFrames();
    }
    Input::FeedPointerUp(OnScreen(to));
    RunFrames();
}

void Driver::Type(std::string text) {
    Input::FeedText(std::move(text));
    RunFrames();
}

void Driver::Press(Key key) {
    Input::FeedKey(key);
    RunFrames();
}

void Driver::SetFocus(bool hasFocus) {
    Engine::Current().NotifyFocus(hasFocus);
    RunFrames();
}

void Driver::Resize(Vec2i size) {
    // An offscreen window keeps the size that it was opened with.
    _window.reset();
    // The next OpenWindow reads its size from Screen.
    Screen::SetWindowSize(size);
    RunFrames();
}

Bitmap Driver::Capture() {
    Window& window = OpenWindow();
    return window.Capture(Renderer::DrawFrame(DrawQuality::Best));
}

void Driver::Shot(const std::filesystem::path& file) {
    Files::Replace(std::filesystem::absolute(file), Capture().EncodePng());
}

FrameTimings Driver::Frames(int count) {
    // Opened before the loop, so that its cost does not fall on the first sample.
    Window& window = OpenWindow();
    std::vector<double> updateMs;
    std::vector<double> frameMs;
    int drawCalls = 0;
    for (int frame = 0; frame < count && !_hasQuit; ++frame) {
        updateMs.push_back(TimeUpdateMs());
        const Clock::time_point start = Clock::now();
        window.Present(Renderer::DrawFrame());
        window.Finish();
        // The frame's time is its update plus its drawing; Idle and the wait for pending work are
        // in neither.
        frameMs.push_back(updateMs.back() + MillisecondsSince(start));
        drawCalls = std::max(drawCalls, Renderer::DrawCalls());
        Engine::Current().Idle();
    }
    return {PercentilesOf(std::move(updateMs)), PercentilesOf(std::move(frameMs)), drawCalls};
}

double Driver::TimeUpdateMs() {
    PendingWork::WaitForAll(PATIENCE);
    // The clock starts after the wait, so only the step itself is measured.
    const Clock::time_point start = Clock::now();
    Step();
    return MillisecondsSince(start);
}

// Gives the median time to blend one half-transparent texture of the window's size, without
// stepping the game, as a measure to hold frame times against.
double Driver::YardstickMs(int count) {
    Window& window = OpenWindow();
    Texture veil(Bitmap(Screen::WindowSize(), {200, 100, 50, 128}));
    veil.SetFilter(FilterMode::Bilinear);
    std::vector<double> frameMs;
    for (int frame = 0; frame < count; ++frame) {
        const Clock::time_point start = Clock::now();
        window.PresentBlended(veil);
        window.Finish();
        frameMs.push_back(MillisecondsSince(start));
    }
    return PercentilesOf(std::move(frameMs)).Median;
}

void Driver::Quit() {
    // The flag is set before the application quits, so a second call, such as the destructor's,
    // does nothing.
    if (!std::exchange(_hasQuit, true)) {
        _application.Quit();
    }
}

void Driver::Step() {
    Engine::Current().Step(FRAME_SECONDS);
    // Checked after the step, so the frame in which quitting was asked for is still completed.
    if (Engine::Current().IsQuitRequested() || QuitSignals::WasReceived()) {
        Quit();
    }
}

Window& Driver::OpenWindow() {
    return _window ? *_window : _window.emplace(WindowSettings{.Size = Screen::WindowSize(), .IsOffscreen = true});
}

} // namespace kelmora
