/*
 * Finds how far along a spline the point nearest to a world position lies.
 */
#pragma once

#include "engine/animation/spline_container.hpp"

namespace kelmora::SplineExtensions {

/// From 0 to 1 along the spline.
inline float GetClosestSplinePercent(const SplineContainer& splineContainer, Vec3 worldPos) {
    constexpr int RESOLUTION = 4;
    constexpr int ITERATIONS = 2;
    // The search runs in the space of the container's node, so the world point is converted first.
    const Vec3 local = splineContainer.GetNode().InverseTransformPoint(worldPos);
    return splineContainer.GetSpline().NearestFraction(local, RESOLUTION, ITERATIONS);
}

} // namespace kelmora::SplineExtensions
