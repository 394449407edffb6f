#pragma once

#include "engine/math/math.hpp"

#include <gmock/gmock.h>

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << vector[i];
    }
    *out << ")";
}

} // namespace glm

namespace kelmora {

/// Matches a vector within a thousandth of `expected`.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

} // namespace kelmora
