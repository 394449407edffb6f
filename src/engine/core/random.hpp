#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

/// The one source of chance. A seed gives the same draws on every machine. Safe from any thread; not for secrets.
namespace kelmora::Random {

void Seed(uint64_t seed);

/// From 0 up to, but without, 1.
float Value();
/// From `min` up to, but without, `max`; `min` when there is no such number.
int Range(int min, int max);
float Range(float min, float max);

/// A version 4 GUID in lower case, with hyphens.
std::string NewGuid();

/// Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[Range(0, last + 1)]);
    }
}

} // namespace kelmora::Random
