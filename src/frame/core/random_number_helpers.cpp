/*
 * Lists the candidates left after the exclusions and picks among them once: min 3 and max 4
 * without 5 leave 3, 4 and 6.
 */
#include "frame/core/random_number_helpers.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <vector>

namespace kelmora {

int RandomNumberHelpers::RandomNumberExcept(int min, int max, std::span<const int> excludes) {
    std::vector<int> candidates;
    for (int offset = 0; offset < max; ++offset) {
        if (std::ranges::count(excludes, min + offset) == 0) {
            candidates.push_back(min + offset);
        }
    }
    return Random::Pick(candidates);
}

} // namespace kelmora
