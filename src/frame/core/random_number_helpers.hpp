#pragma once

#include <span>

namespace kelmora::RandomNumberHelpers {

/// An even pick among the `max` numbers from `min` on, without the excluded ones. Throws when none is left.
int RandomNumberExcept(int min, int max, std::span<const int> excludes);

} // namespace kelmora::RandomNumberHelpers
