/*
 * Builds the airplane's curve in two passes: HalfCircle lays the points out sideways from the
 * straight line, then ApplyHeightProfile overwrites their heights.
 */
#include "board_events/airport/flight_path.hpp"

#include <numbers>

namespace kelmora {

namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr int ARC_POINTS = 5;
constexpr float MIN_CHORD = 1e-5f;
constexpr float MIN_HEIGHT = 1;
constexpr float PEAK_HEIGHT = 2;
constexpr float RISE_UNTIL = 0.3f;
constexpr float FALL_FROM = 0.7f;

// Rises along a quarter sine wave, stays at 1, then falls in a straight line. For seven points the
// shares are about 0, 0.77, 1, 1, 1, 0.56 and 0, which makes heights of 1, 1.77, 2, 2, 2, 1.56 and
// 1.
float ShareOfClimb(float progress, float risePercent, float fallStartPercent) {
    if (progress < risePercent) {
        return std::sin(progress / risePercent * HALF_TURN / 2);
    }
    if (progress < fallStartPercent) {
        return 1;
    }
    return 1 - Clamp01((progress - fallStartPercent) / (1 - fallStartPercent));
}

} // namespace

std::vector<Vec3> FlightPath::HalfCircle(Vec3 start, Vec3 end) {
    const float chord = glm::distance(start, end);
    // Positions that all but coincide get a zero direction instead of a division by almost
    // nothing, and the points then gather at one spot.
    const Vec3 direction = chord > MIN_CHORD ? (end - start) / chord : Vec3(0);
    const Vec3 side = glm::cross(direction, AXIS_UP);
    const float radius = chord / 2;
    const Vec3 center = (start + end) / 2.0f + radius * side;

    std::vector<Vec3> points{start};
    for (int i = 0; i < ARC_POINTS; ++i) {
        // Runs from a half turn down to 0, so the arc goes from beside the start to beside the
        // end. A chord of 4 has a radius of 2, and the middle point lies 4 from the straight line.
        const float angle = HALF_TURN * (1 - static_cast<float>(i) / (ARC_POINTS - 1));
        points.push_back(center + radius * std::cos(angle) * direction + radius * std::sin(angle) * side);
    }
    points.push_back(end);
    ApplyHeightProfile(points, MIN_HEIGHT, PEAK_HEIGHT, RISE_UNTIL, FALL_FROM);
    return points;
}

void FlightPath::ApplyHeightProfile(std::vector<Vec3>& points, float minHeight, float peakHeight, float risePercent,
                                    float fallStartPercent) {
    // Two points are the least that work, since progress divides by the count less one.
    if (minHeight > peakHeight || risePercent >= fallStartPercent || points.size() < 2) {
        return;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const float climb = Clamp01(ShareOfClimb(progress, risePercent, fallStartPercent));
        points[i].y = minHeight + (peakHeight - minHeight) * climb;
    }
}

} // namespace kelmora
