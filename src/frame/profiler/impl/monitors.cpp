/*
 * Collects frame samples into one-second averages, from which the readings and the change check
 * are taken. Frame rate and memory differ only in the sample they feed in.
 */
#include "frame/profiler/impl/monitors.hpp"

#include "engine/math/math.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/platform.hpp"

#include <numeric>
#include <utility>

namespace kelmora {

namespace {

constexpr float SHORTEST_FRAME = 0.0001f;
constexpr float BYTES_TO_MB = 1.0f / 1048576;
constexpr size_t SECONDS_BEFORE_CHANGES_COUNT = 3;

} // namespace

void SecondAverages::Add(float sample, float frameTime) {
    if (frameTime < SHORTEST_FRAME) {
        return;
    }
    _sampleSum += sample;
    ++_sampleCount;
    _elapsedTime += frameTime;
    if (_elapsedTime < 1) {
        return;
    }
    // A plain mean over frames, not weighted by their length: frames at 100 and 50 FPS count
    // equally and give 75.
    _history.push_back(static_cast<float>(std::exchange(_sampleSum, 0) / std::exchange(_sampleCount, 0)));
    // Keeps the excess, so seconds don't drift: 1.02 leaves 0.02 for the next one.
    _elapsedTime -= 1;
    if (std::ssize(_history) > _historyCapacity) {
        _history.pop_front();
    }
}

int SecondAverages::Latest() const {
    return _history.empty() ? 0 : TruncateToInt(_history.back());
}

int SecondAverages::Average(int seconds) const {
    // Uses what there is while the history is shorter than asked.
    const int count = std::min(seconds, static_cast<int>(_history.size()));
    return count <= 0 ? 0 : RoundToInt(std::accumulate(_history.end() - count, _history.end(), 0.0) / count);
}

bool SecondAverages::HasSignificantChange() const {
    // The size check also guards the index below. Both values are cut first, so 59.9 and 55.0
    // differ by 4.
    return _history.size() >= SECONDS_BEFORE_CHANGES_COUNT &&
           std::abs(Latest() - TruncateToInt(_history[_history.size() - 2])) >= _significantChangeThreshold;
}

void FpsMonitor::Update(float frameTime) {
    // The clamp avoids dividing by 0; Add drops such a frame anyway.
    Add(1 / std::max(frameTime, SHORTEST_FRAME), frameTime);
}

void MemoryMonitor::Update(float frameTime) {
    // One reading feeds both histories, so they stay in step.
    const MemoryReading reading = Platform::Get<IDeviceFacts>()->Memory();
    Allocated.Add(static_cast<float>(reading.AllocatedBytes) * BYTES_TO_MB, frameTime);
    Reserved.Add(static_cast<float>(reading.ReservedBytes) * BYTES_TO_MB, frameTime);
}

} // namespace kelmora
