/*
 * Measures a curve through knots once, as a table of running lengths, and answers look-ups from
 * it. The constructor fills the table by walking the curve in equal steps of the knot parameter;
 * PositionAt searches it to turn a share of the length back into that parameter, and Interpolate
 * gives the point. DirectionAt and NearestFraction are built on PositionAt alone.
 */
#include "engine/math/spline.hpp"

#include <limits>

namespace kelmora {

Vec3 CatmullRomPoint(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * from - before - 3.0f * to + after;
    return 0.5f * (2.0f * from + (to - before) * t + square * t * t + cube * t * t * t);
}

Spline::Spline(std::vector<Vec3> knots, bool isClosed, SplineShape shape, int resolution)
    : _knots(std::move(knots)), _shape(shape), _resolution(std::max(resolution, 1)), _isClosed(isClosed) {
    if (_knots.size() < 2) {
        return;
    }
    // Entry i is the length up to place i / _resolution. With fewer than two knots the table stays
    // empty, and PositionAt gives the single knot, if any.
    _distances.push_back(0);
    Vec3 previous = _knots.front();
    for (int piece = 1; piece <= SegmentCount() * _resolution; ++piece) {
        const Vec3 point = Interpolate(static_cast<float>(piece) / _resolution);
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::PositionAt(float fraction) const {
    if (_knots.empty()) {
        return Vec3(0);
    }
    const float distance = Confined(fraction) * Length();
    // The first entry strictly beyond the distance, so pieces of no length are skipped. At the
    // full length there is none, and the end is given exactly.
    const auto after = std::ranges::upper_bound(_distances, distance);
    if (after == _distances.end()) {
        return _isClosed ? _knots.front() : _knots.back();
    }
    const auto before = std::prev(after);
    // At a resolution of 10, halfway between entries 12 and 13 is 12.5 pieces, so place 1.25.
    const float pieces = static_cast<float>(before - _distances.begin()) + InverseLerp(*before, *after, distance);
    return Interpolate(pieces / _resolution);
}

Vec3 Spline::DirectionAt(float fraction, float lookAhead) const {
    // An open spline keeps its last heading where there is nothing left to look at.
    const float from = _isClosed ? fraction : std::min(Clamp01(fraction), 1 - lookAhead);
    return Normalized(PositionAt(from + lookAhead) - PositionAt(from));
}

float Spline::NearestFraction(Vec3 point, int resolution, int iterations) const {
    float nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](float fraction) {
        const float distance = glm::distance(PositionAt(fraction), point);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = fraction;
        }
    };

    // With 1, the division below would never make the step smaller.
    resolution = std::max(resolution, 2);
    const int count = std::max(SegmentCount(), 1) * resolution;
    float step = 1.0f / count;
    for (int i = 0; i <= count; ++i) {
        consider(i * step);
    }
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const float centre = nearest;
        // Each round searches one old step to either side of the best so far. With two segments
        // and a resolution of 4, the step goes from 0.125 to 0.03125.
        step /= resolution;
        for (int i = -resolution; i <= resolution; ++i) {
            consider(centre + i * step);
        }
    }
    // The narrowing may have gone past an end: on a closed spline -0.03 becomes 0.97, on an open
    // one 0.
    return Confined(nearest);
}

int Spline::SegmentCount() const {
    return static_cast<int>(_knots.size()) - (_isClosed ? 0 : 1);
}

// An open spline goes straight on beyond its ends.
Vec3 Spline::Knot(int index) const {
    const int count = static_cast<int>(_knots.size());
    if (_isClosed) {
        return _knots[(index + count) % count];
    }
    if (index < 0) {
        return 2.0f * _knots[0] - _knots[1];
    }
    return index < count ? _knots[index] : 2.0f * _knots[count - 1] - _knots[count - 2];
}

Vec3 Spline::Interpolate(float place) const {
    // At the very end `place` equals the segment count; this keeps it in the last segment, with
    // `t` at 1.
    const int segment = std::min(static_cast<int>(place), SegmentCount() - 1);
    const float t = place - segment;
    const Vec3 from = Knot(segment);
    const Vec3 to = Knot(segment + 1);
    if (_shape == SplineShape::Linear) {
        return LerpUnclamped(from, to, t);
    }
    return CatmullRomPoint(Knot(segment - 1), from, to, Knot(segment + 2), t);
}

} // namespace kelmora
