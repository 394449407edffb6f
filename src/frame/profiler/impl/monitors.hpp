#pragma once

#include <cstdint>
#include <deque>

namespace kelmora {

/// Turns one sample a frame into a history of one-second averages.
class SecondAverages {
public:
    SecondAverages(int historyCapacity, int significantChangeThreshold)
        : _historyCapacity(historyCapacity), _significantChangeThreshold(significantChangeThreshold) {}

    /// A frame too short to mean anything is ignored.
    void Add(float sample, float frameTime);

    /// Cut to a whole number. Like the average, 0 during the first second.
    int Latest() const;
    /// Of the last few seconds, halves going to the even neighbour.
    int Average(int seconds) const;
    /// Whether the last two seconds differ by the threshold; never before there are three.
    bool HasSignificantChange() const;

private:
    double _sampleSum = 0;
    int _sampleCount = 0;
    float _elapsedTime = 0;
    std::deque<float> _history;
    int _historyCapacity;
    int _significantChangeThreshold;
};

class FpsMonitor : public SecondAverages {
public:
    using SecondAverages::SecondAverages;

    void Update(float frameTime);
};

/// In MiB.
struct MemoryMonitor {
    MemoryMonitor(int historyCapacity, int significantChangeThreshold)
        : Allocated(historyCapacity, significantChangeThreshold),
          Reserved(historyCapacity, significantChangeThreshold) {}

    void Update(float frameTime);

    SecondAverages Allocated;
    SecondAverages Reserved;
};

} // namespace kelmora
