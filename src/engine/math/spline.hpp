#pragma once

#include "engine/math/math.hpp"

#include <vector>

namespace kelmora {

/// On the uniform Catmull-Rom curve, from `from` at `t` = 0 to `to` at 1.
Vec3 CatmullRomPoint(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t);

enum class SplineShape { Linear, CatmullRom };

/// A line through knots, open or closed. A place on it is a fraction of its length, so that an even pace looks even.
/// Making one measures it; a look-up is a binary search.
class Spline {
public:
    static constexpr int DEFAULT_RESOLUTION = 10;

    Spline() = default;
    /// `resolution` is the number of straight pieces by which the way between two knots is measured.
    explicit Spline(std::vector<Vec3> knots, bool isClosed = false, SplineShape shape = SplineShape::CatmullRom,
                    int resolution = DEFAULT_RESOLUTION);

    const std::vector<Vec3>& Knots() const { return _knots; }
    bool IsClosed() const { return _isClosed; }
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

    /// Beyond 0..1 a closed spline wraps and an open one holds its ends. The origin when there are no knots.
    Vec3 PositionAt(float fraction) const;
    /// Of length 1, towards the place `lookAhead` further on; zero where the spline has no length.
    Vec3 DirectionAt(float fraction, float lookAhead = 0.001f) const;

    /// The place nearest to `point`: tries `resolution` places per knot, and then narrows in `iterations` times.
    float NearestFraction(Vec3 point, int resolution = 4, int iterations = 2) const;

private:
    int SegmentCount() const;
    Vec3 Knot(int index) const;
    /// `place` counts knots: 1.5 lies between the second and the third.
    Vec3 Interpolate(float place) const;
    float Confined(float fraction) const { return _isClosed ? Repeat(fraction, 1) : Clamp01(fraction); }

    std::vector<Vec3> _knots;
    /// From the start to the end of each measured piece, after a leading 0.
    std::vector<float> _distances;
    SplineShape _shape = SplineShape::CatmullRom;
    int _resolution = DEFAULT_RESOLUTION;
    bool _isClosed = false;
};

} // namespace kelmora
