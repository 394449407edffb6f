#pragma once

#include "engine/math/color.hpp"
#include "engine/math/spline.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// `Incremental` carries on from where the last loop ended; a sequence takes it for `Restart`.
enum class LoopType { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

enum class Turn {
    Shortest,
    /// Each angle runs all the way to its figure, past 360 too, from a start in -180..180.
    Beyond360,
    /// Turns by the angles about the node's own axes.
    LocalAdd,
};

/// Whether a jump to the end of a sequence runs the callback steps on the way.
enum class CallbackSteps { Skip, Run };

/// Swings out by the punch and dies away.
struct PunchOptions {
    /// Swings a second; there is always one out and one back.
    int Vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float Elasticity = 1;
};

struct ShakeOptions {
    /// Jolts a second.
    int Vibrato = 10;
    /// By how many degrees a jolt may stray from going straight back.
    float Randomness = 90;
    bool FadesOut = true;
};

enum class PathFacing {
    Unchanged,
    /// The node's Z axis points along the path, and its Y axis up.
    Forward,
    /// The node turns about Z alone, so that its X axis points along the path.
    Flat,
};

struct PathOptions {
    SplineShape Shape = SplineShape::CatmullRom;
    int Resolution = Spline::DEFAULT_RESOLUTION;
    PathFacing Facing = PathFacing::Unchanged;
    /// The share of the path by which a facing node looks ahead.
    float LookAhead = 0.01f;
    /// Euler angles on top of the facing: a bank, or the turn that a picture needs to point along X.
    Vec3 Tilt{0};
};

/// Any value that a tween can drive. One number stands for all components, and every `int` is held exactly.
struct TweenValue {
    TweenValue(double all = 0) : Parts(all) {}
    TweenValue(Vec2 value) : Parts(value, 0, 0) {}
    TweenValue(Vec3 value) : Parts(value, 0) {}
    TweenValue(Color value) : Parts(value.R, value.G, value.B, value.A) {}
    TweenValue(glm::dvec4 parts) : Parts(parts) {}

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Color>) {
            const Vec4 channels(Parts);
            return {channels.x, channels.y, channels.z, channels.w};
        } else if constexpr (std::integral<T>) {
            return RoundToInt(Parts.x);
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(Parts.x);
        } else {
            return T(Parts);
        }
    }

    glm::dvec4 Parts;
};

struct ValueAccess {
    std::function<TweenValue()> Get;
    std::function<void(const TweenValue&)> Set;
    /// Told by a tween or a clip, as it starts, the largest size of each component that it will write, where that
    /// matters ahead: what a node's scale enlarges readies its detail. The second value is what the enlargement is
    /// measured from: the value before the tween or the clip wrote any, which a tween that starts from a given value
    /// has already left by the time that it begins. May be empty.
    std::function<void(const TweenValue& largest, const TweenValue& from)> Foresee;

    /// `object` must outlive its use.
    template <class T, class C>
    static ValueAccess Of(C& object, T (C::*get)() const, void (C::*set)(T)) {
        return {[&object, get] { return (object.*get)(); },
                [&object, set](const TweenValue& value) { (object.*set)(value.As<T>()); }};
    }
};

/// The node that a tween moves, given as itself or as one of its components, by reference, pointer or `Ref`. An empty
/// or dead one throws.
class TweenTarget {
public:
    TweenTarget(Node& node) : _node(&node), _given(&node) {}
    TweenTarget(const Component& component);

    template <class T>
    TweenTarget(T* object) : TweenTarget(*Ref<T>(object)) {}
    template <class T>
    TweenTarget(const Ref<T>& object) : TweenTarget(*object) {}

    Node& GetNode() const { return *_node; }
    /// The object that was named; a node's rectangle counts as the node.
    const Lifetime& Given() const { return _given; }

private:
    Node* _node;
    Lifetime _given;
};

} // namespace kelmora
