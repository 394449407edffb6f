#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace kelmora {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The engine's clocks, in seconds. Game time follows the time scale and skips long stalls; real time does neither.
namespace Time {

/// The length of the last frame, in game time and in real time.
float Delta();
float RealDelta();

/// Game time at the start of this frame.
double Game();
/// Real time since launch. Safe from any thread.
double Real();
/// Safe from any thread.
UtcTime UtcNow();

int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Moves UTC alone, as when the device's clock is changed or the game lay in the background.
void SetUtc(UtcTime now);

/// The engine's own: starts all clocks anew, and moves them on.
void Restart(std::optional<UtcTime> steppedStart);
void BeginFrame(double realSeconds);

} // namespace Time
} // namespace kelmora
