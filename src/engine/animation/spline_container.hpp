/*
 * Holds a spline through knots that are set by code or taken from the authored ones on loading,
 * and answers for it in world space at a fraction along it.
 */
#pragma once

#include "engine/math/spline.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// A smooth spline in its node's own space.
class SplineContainer final : public Component {
public:
    const Spline& GetSpline() const { return _spline; }
    int KnotCount() const { return static_cast<int>(_spline.Knots().size()); }
    void SetKnots(std::vector<Vec3> knots, bool isClosed) { _spline = Spline(std::move(knots), isClosed); }

    Vec3 WorldPositionAt(float fraction) const { return GetNode().TransformPoint(_spline.PositionAt(fraction)); }
    Vec3 WorldDirectionAt(float fraction) const {
        // With a w of 0 the node's position does not shift the direction, and normalizing takes
        // out its scale.
        return Normalized(Vec3(GetNode().WorldMatrix() * Vec4(_spline.DirectionAt(fraction), 0)));
    }

private:
    void OnLoaded() override {
        if (!_authoredKnots.empty()) {
            // The authored list is left empty, as the spline now holds the knots.
            SetKnots(std::exchange(_authoredKnots, {}), _isAuthoredClosed);
        }
    }

    Spline _spline;
    std::vector<Vec3> _authoredKnots;
    bool _isAuthoredClosed = true;
    KELMORA_COMPONENT(SplineContainer, Named("Knots", _authoredKnots), Named("Closed", _isAuthoredClosed))
};

} // namespace kelmora
