/*
 * Keeps the frame's clocks in a plain struct that `BeginFrame` moves on, and what real time and
 * UTC need in atomics. When stepped, real time and UTC advance only by the lengths given to
 * `BeginFrame`; otherwise they follow the system's clocks. UTC is a running clock plus an offset,
 * so setting it leaves the other clocks alone.
 */
#include "engine/time/time.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kelmora::Time {
namespace {

using std::chrono::microseconds;

/// A longer frame counts as this long in game time, so that a stall does not swallow an animation.
constexpr double MAX_GAME_DELTA = 1.0 / 3.0;

struct FrameClock {
    double Game = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    int64_t FrameCount = 0;
};

FrameClock frame;
std::atomic<bool> isStepped;
std::atomic<double> steppedReal;
std::atomic<std::chrono::steady_clock::time_point> launch;
std::atomic<microseconds> utcOffset;

UtcTime UtcBeforeOffset() {
    if (isStepped) {
        return UtcTime(microseconds(std::llround(steppedReal * 1e6)));
    }
    return std::chrono::floor<microseconds>(std::chrono::system_clock::now());
}

} // namespace

float Delta() {
    return frame.Delta;
}

float RealDelta() {
    return frame.RealDelta;
}

double Game() {
    return frame.Game;
}

double Real() {
    if (isStepped) {
        return steppedReal;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch.load()).count();
}

UtcTime UtcNow() {
    return UtcBeforeOffset() + utcOffset.load();
}

int64_t FrameCount() {
    return frame.FrameCount;
}

float Scale() {
    return frame.Scale;
}

void SetScale(float scale) {
    frame.Scale = std::max(scale, 0.0f);
}

void SetUtc(UtcTime now) {
    // The offset is what the running clock lacks, so `UtcNow` gives `now` here and runs on from
    // it.
    utcOffset = now - UtcBeforeOffset();
}

void Restart(std::optional<UtcTime> steppedStart) {
    frame = {};
    isStepped = steppedStart.has_value();
    steppedReal = 0;
    launch = std::chrono::steady_clock::now();
    // A stepped clock counts from 0, so its offset is the whole start time.
    utcOffset = steppedStart.value_or(UtcTime()).time_since_epoch();
}

void BeginFrame(double realSeconds) {
    // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 2/3 s of game time, while
    // `RealDelta` is 0.5.
    const double gameSeconds = std::min(realSeconds, MAX_GAME_DELTA) * frame.Scale;
    frame.Game += gameSeconds;
    frame.Delta = static_cast<float>(gameSeconds);
    frame.RealDelta = static_cast<float>(realSeconds);
    ++frame.FrameCount;
    steppedReal = steppedReal + realSeconds;
}

} // namespace kelmora::Time
