/*
 * Makes the tweens that move, turn, scale and lay out a node. Each factory picks its access from
 * `NodeAccess`, wraps it in a core and adds that to the runner, where it starts out playing.
 * `ValueTween` covers the straight ways; rotations and jumps override `ValueAt` to bend the way
 * between start and end, and paths follow a spline instead. Unless it is given, the start is read
 * when the core begins, not when the factory is called.
 */
#include "engine/tween/impl/tween_runner.hpp"
#include "engine/tween/impl/value_tween.hpp"
#include "engine/tween/node_access.hpp"

namespace kelmora {
namespace {

using NodeAccess::Along;

// Adding the tween together with its target makes it count as dead once the target has ended. The
// access relies on that, as it may not be used after its node.
Tween Straight(const TweenTarget& target, ValueAccess access, TweenValue to, float seconds) {
    return TweenRunner::Get().Add(target, std::make_shared<ValueTween>(std::move(access), to, seconds));
}

// Goes one of three ways: a turn added to the start, angles blended as plain numbers, or the
// shortest way round by quaternion.
class RotationTween final : public ValueTween {
public:
    RotationTween(ValueAccess euler, Vec3 degrees, float seconds, Turn turn)
        : ValueTween(std::move(euler), degrees, seconds), _turn(turn) {}

private:
    TweenValue ValueAt(double progress) const override {
        const auto share = static_cast<float>(progress);
        if (_turn == Turn::LocalAdd) {
            // The angles are scaled before they become a quaternion, which can't hold more than
            // one turn. So (0, 720, 0) is a full 360 at half way and two turns at the end. With
            // the start on the left, the turn goes about the node's own axes.
            return ToEuler(FromEuler(Start()) * FromEuler(Vec3(End()) * share));
        }
        // Blended angles keep full turns, so 0 to 720 spins twice. A relative tween goes this way
        // too, since its end is the start plus the given angles. At exactly 1 the end angles are
        // written as given, without the rounding and the change of form that a trip through a
        // quaternion may bring.
        const bool goesByAngles = _turn == Turn::Beyond360 || IsRelative || progress == 1;
        return goesByAngles ? ValueTween::ValueAt(progress) : ToEuler(ShortestTurn(share));
    }

    Quat ShortestTurn(float share) const {
        // Half a turn goes the way that its sign says.
        constexpr float HALF_TURN_TOLERANCE = 1e-5f;
        const Quat start = FromEuler(Start());
        // The turn that leads from start to end, in the start's own axes, so that `start * turn`
        // is the end again.
        Quat turn = glm::inverse(start) * FromEuler(End());
        // A quaternion and its negative are the same rotation, and a negative w means more than
        // half a turn. From 0 to 270 about Y, w is about -0.71; negated, it becomes 90 the other
        // way. At 180, w is zero but for rounding, and the tolerance keeps that noise from
        // choosing the direction.
        turn = turn.w < -HALF_TURN_TOLERANCE ? -turn : turn;
        const Vec3 axis(turn.x, turn.y, turn.z);
        // `atan2` stays accurate for very small turns, where an arc cosine of w would lose
        // precision.
        const float angle = 2 * std::atan2(glm::length(axis), turn.w);
        // A share above 1, from an ease that overshoots, turns past the end about the same axis.
        return start * glm::angleAxis(angle * share, Normalized(axis));
    }

    Turn _turn;
};

// Adds equal hops to a straight move. Their height is measured from the line between start and
// end, not from the ground.
class JumpTween final : public ValueTween {
public:
    // At least one jump, because with none `hop` would stay at 0 and the arc would vanish.
    JumpTween(ValueAccess position, Vec3 to, float height, int jumps, float seconds)
        : ValueTween(std::move(position), to, seconds), _height(height), _jumps(std::max(jumps, 1)) {
        // Any other ease would make the hops differ in length. The caller can still set one
        // afterwards.
        EaseKind = Ease::Linear;
    }

private:
    TweenValue ValueAt(double progress) const override {
        // How far the present hop has come, from 0 to 1. With two jumps, a progress of 0.25 is the
        // top of the first hop and 0.5 is the landing between them.
        const float hop = Repeat(static_cast<float>(progress) * _jumps, 1);
        // The parabola is 0 at both ends of a hop and, at 0.5, 4 * 0.25 = 1 times the height. So
        // the last hop lands exactly on the end.
        return ValueTween::ValueAt(progress).As<Vec3>() + AXIS_UP * (4 * _height * hop * (1 - hop));
    }

    float _height;
    int _jumps;
};

// Follows a spline through waypoints and can turn the node along it. It has no single end value,
// so it builds on `TweenCore`, whose `StartFrom` does nothing. Both accesses must be in the same
// space, as the facing is worked out from the path.
class PathTween final : public TweenCore {
public:
    PathTween(ValueAccess position, ValueAccess euler, std::vector<Vec3> waypoints, float seconds, PathOptions options)
        : TweenCore(seconds),
          _position(std::move(position)),
          _euler(std::move(euler)),
          _waypoints(std::move(waypoints)),
          _options(options) {}

private:
    // Builds the path only now, since it has to start from where the node is when its turn comes.
    void Begin() override {
        constexpr float SAME_PLACE = 1e-4f;
        const Vec3 start = _position.Get().As<Vec3>();
        for (Vec3& waypoint : _waypoints) {
            // Relative waypoints all count from the start, not from one another: from (5, 0, 0),
            // the points 1 and 3 along X become 6 and 8.
            waypoint += IsRelative ? start : Vec3(0);
        }
        // The start becomes the first point unless the path already opens there, which would give
        // a piece of no length. An empty list thus becomes a path of one point.
        if (_waypoints.empty() || glm::distance(_waypoints.front(), start) > SAME_PLACE) {
            _waypoints.insert(_waypoints.begin(), start);
        }
        _path = Spline(std::move(_waypoints), false, _options.Shape, _options.Resolution);
    }

    void Show(double, Pass) override {
        // Before `Begin` there is no path to read, so a seek that comes earlier leaves the node as
        // it is.
        if (HasBegun()) {
            const auto fraction = static_cast<float>(Progress());
            _position.Set(_path.PositionAt(fraction));
            if (_options.Facing != PathFacing::Unchanged) {
                Face(_path.DirectionAt(fraction, _options.LookAhead));
            }
        }
    }

    void Face(Vec3 direction) const {
        // No direction means no facing, so the node keeps the rotation that it has.
        if (direction == Vec3(0)) {
            return;
        }
        // Turns the X axis along the path within the XY plane, leaving z out: a direction of (0,
        // 1, 0) gives 90 degrees about Z.
        const Quat flat = FromEuler({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
        const Quat facing = _options.Facing == PathFacing::Flat ? flat : LookRotation(direction);
        // The tilt stands on the right and so applies in the node's own axes, turning along with
        // the facing.
        _euler.Set(ToEuler(facing * FromEuler(_options.Tilt)));
    }

    ValueAccess _position;
    ValueAccess _euler;
    std::vector<Vec3> _waypoints;
    PathOptions _options;
    Spline _path;
};

} // namespace

Tween Tween::Move(const TweenTarget& target, Vec3 to, float seconds) {
    return Straight(target, NodeAccess::Position(target), to, seconds);
}

// Y and Z are read back on each write, which leaves them free for other tweens.
Tween Tween::MoveX(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::X, NodeAccess::Position(target)), to, seconds);
}

Tween Tween::MoveY(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::Y, NodeAccess::Position(target)), to, seconds);
}

Tween Tween::MoveZ(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::Z, NodeAccess::Position(target)), to, seconds);
}

Tween Tween::LocalMove(const TweenTarget& target, Vec3 to, float seconds) {
    return Straight(target, NodeAccess::LocalPosition(target), to, seconds);
}

Tween Tween::LocalMoveX(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::X, NodeAccess::LocalPosition(target)), to, seconds);
}

Tween Tween::LocalMoveY(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::Y, NodeAccess::LocalPosition(target)), to, seconds);
}

Tween Tween::LocalMoveZ(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::Z, NodeAccess::LocalPosition(target)), to, seconds);
}

Tween Tween::Scale(const TweenTarget& target, float to, float seconds) {
    return Straight(target, NodeAccess::LocalScale(target), to, seconds);
}

Tween Tween::Scale(const TweenTarget& target, Vec3 to, float seconds) {
    return Straight(target, NodeAccess::LocalScale(target), to, seconds);
}

Tween Tween::ScaleX(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::X, NodeAccess::LocalScale(target)), to, seconds);
}

Tween Tween::ScaleY(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::Y, NodeAccess::LocalScale(target)), to, seconds);
}

Tween Tween::AnchoredMove(const TweenTarget& target, Vec2 to, float seconds) {
    return Straight(target, NodeAccess::AnchoredPosition(target), to, seconds);
}

Tween Tween::AnchoredMoveX(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::X, NodeAccess::AnchoredPosition(target)), to, seconds);
}

Tween Tween::AnchoredMoveY(const TweenTarget& target, float to, float seconds) {
    return Straight(target, Along(NodeAccess::Y, NodeAccess::AnchoredPosition(target)), to, seconds);
}

Tween Tween::SizeDelta(const TweenTarget& target, Vec2 to, float seconds) {
    return Straight(target, NodeAccess::SizeDelta(target), to, seconds);
}

Tween Tween::AnchorMin(const TweenTarget& target, Vec2 to, float seconds) {
    return Straight(target, NodeAccess::AnchorMin(target), to, seconds);
}

Tween Tween::AnchorMax(const TweenTarget& target, Vec2 to, float seconds) {
    return Straight(target, NodeAccess::AnchorMax(target), to, seconds);
}

Tween Tween::Pivot(const TweenTarget& target, Vec2 to, float seconds) {
    return Straight(target, NodeAccess::Pivot(target), to, seconds);
}

// The start is read as the smallest angles. A node at 350 about Y starts from -10, so that
// `Beyond360` to 0 turns it by 10 and not back by 350.
Tween Tween::Rotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn) {
    auto tween = std::make_shared<RotationTween>(NodeAccess::Euler(target), degrees, seconds, turn);
    return TweenRunner::Get().Add(target, std::move(tween));
}

Tween Tween::LocalRotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn) {
    auto tween = std::make_shared<RotationTween>(NodeAccess::LocalEuler(target), degrees, seconds, turn);
    return TweenRunner::Get().Add(target, std::move(tween));
}

Tween Tween::Path(const TweenTarget& target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
    auto tween = std::make_shared<PathTween>(NodeAccess::Position(target), NodeAccess::Euler(target),
                                             std::move(waypoints), seconds, options);
    return TweenRunner::Get().Add(target, std::move(tween));
}

Tween Tween::LocalPath(const TweenTarget& target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
    auto tween = std::make_shared<PathTween>(NodeAccess::LocalPosition(target), NodeAccess::LocalEuler(target),
                                             std::move(waypoints), seconds, options);
    return TweenRunner::Get().Add(target, std::move(tween));
}

Tween Tween::Jump(const TweenTarget& target, Vec3 to, float height, int jumps, float seconds) {
    auto tween = std::make_shared<JumpTween>(NodeAccess::Position(target), to, height, jumps, seconds);
    return TweenRunner::Get().Add(target, std::move(tween));
}

} // namespace kelmora
