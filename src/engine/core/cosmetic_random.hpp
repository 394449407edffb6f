#pragma once

#include "engine/math/math.hpp"

/// Chance for what is only looked at: shakes, particles, flutter. It never draws from `Random`, so that an effect more
/// or less changes no roll, and it repeats with every engine, so that pictures of a run do too. Main thread only.
namespace kelmora::CosmeticRandom {

/// From 0 up to, but without, 1.
float Value();
float Range(float min, float max);
/// From 0 up to, but without, `count`.
size_t Index(size_t count);

Vec2 OnUnitCircle();
Vec3 OnUnitSphere();
Vec3 InsideUnitSphere();

} // namespace kelmora::CosmeticRandom
