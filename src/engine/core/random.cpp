/*
 * Cuts every number from the raw bits of one locked 64-bit generator.
 */
#include "engine/core/random.hpp"

#include <fmt/format.h>

#include <mutex>
#include <random>

namespace kelmora::Random {
namespace {

std::mutex mutex;
std::mt19937_64 generator;

// The standard's distributions differ between libraries, so ranges are cut from the raw bits.
uint64_t NextBits() {
    const std::scoped_lock lock(mutex);
    return generator();
}

} // namespace

void Seed(uint64_t seed) {
    const std::scoped_lock lock(mutex);
    generator.seed(seed);
}

float Value() {
    // The top 24 bits fit a float exactly, so the largest result is just under 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Range(int min, int max) {
    if (max <= min) {
        // Takes no draw, so later results do not shift.
        return min;
    }
    // Widened first, since the full `int` range spans 4294967295. For -2 to 3 the span is 5, and
    // bits of 13 give -2 + 3 = 1.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

std::string NewGuid() {
    const uint64_t high = NextBits();
    const uint64_t low = NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

} // namespace kelmora::Random
