#pragma once

#include "engine/core/random.hpp"

namespace kelmora::ListExtensions {

/// In place and unbiased, from the end of the list to its start.
using Random::Shuffle;

} // namespace kelmora::ListExtensions
