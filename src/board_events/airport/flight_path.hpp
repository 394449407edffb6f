#pragma once

#include "engine/math/math.hpp"

#include <vector>

namespace kelmora {

/// The airplane's way home.
namespace FlightPath {

/// Seven points: the start, a half circle that lies its own radius to the left of the straight way, and the end. They
/// climb from a height of 1 to 2, and come down again.
std::vector<Vec3> HalfCircle(Vec3 start, Vec3 end);

/// Replaces every height: a climb until `risePercent` of the points, and a descent from `fallStartPercent` on, both in
/// 0..1. Figures that contradict each other change nothing.
void ApplyHeightProfile(std::vector<Vec3>& points, float minHeight, float peakHeight, float risePercent,
                        float fallStartPercent);

} // namespace FlightPath

} // namespace kelmora
