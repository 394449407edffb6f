/*
 * Draws from one generator that the running engine owns, and shapes each draw into ranges, indices
 * and directions.
 */
#include "engine/core/cosmetic_random.hpp"

#include "engine/core/engine.hpp"

#include <random>

namespace kelmora::CosmeticRandom {
namespace {

struct Source final : Object {
    std::mt19937 Generator;
};

} // namespace

float Value() {
    return static_cast<float>(Engine::System<Source>().Generator() >> 8) * 0x1p-24f;
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

size_t Index(size_t count) {
    return static_cast<size_t>(double{Value()} * static_cast<double>(count));
}

Vec2 OnUnitCircle() {
    const float angle = glm::radians(Range(0, 360));
    return {std::cos(angle), std::sin(angle)};
}

Vec3 OnUnitSphere() {
    // Equal slices of depth cover equal areas of a sphere, so an even depth spreads the points
    // evenly.
    const float depth = Range(-1, 1);
    return {OnUnitCircle() * std::sqrt(1 - depth * depth), depth};
}

Vec3 InsideUnitSphere() {
    // Volume grows with the radius cubed: a draw of 0.125 gives radius 0.5, which encloses an
    // eighth of the ball.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

} // namespace kelmora::CosmeticRandom
