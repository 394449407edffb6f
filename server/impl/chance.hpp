#pragma once

#include <cstdint>
#include <iterator>

namespace kelmora::server {

/// A SplitMix64 stream. It costs nothing to make and is the same on every machine, so whatever is drawn from a stored
/// seed need not be stored itself. Not for secrets.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : _state(seed) {}

    /// An independent stream for one subject; this one does not move.
    Chance For(std::uint64_t subject) const { return Chance(Mix(_state ^ Mix(subject + Step))); }

    std::uint64_t Next() { return Mix(_state += Step); }
    /// From 0 to `count` - 1.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
    bool Happens(double probability) { return Between(0, 1) < probability; }
    const auto& Pick(const auto& choices) { return choices[Below(static_cast<int>(std::size(choices)))]; }

private:
    static constexpr std::uint64_t Step = 0x9E3779B97F4A7C15;

    static std::uint64_t Mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

} // namespace kelmora::server
