/*
 * Wraps a node's transform values as getter and setter pairs, which tweens can drive without
 * knowing the node. Rotations pass through a filter that picks the smallest equal angles on
 * reading. Scale also carries a `Foresee` hook, which passes the coming size on to the graphics
 * below the node. `Along` narrows any of these to one component.
 */
#include "engine/tween/node_access.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/ui/graphic.hpp"

namespace kelmora::NodeAccess {
namespace {

// Wraps each angle by itself, so 270 becomes -90 and 370 becomes 10.
Vec3 Signed(Vec3 degrees) {
    return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z)};
}

// A turn of 120 about X also reads as (60, 180, 180); the smaller figures are the ones that were meant.
Vec3 SmallestAngles(Vec3 degrees) {
    const Vec3 plain = Signed(degrees);
    const Vec3 flipped = Signed({180 - degrees.x, degrees.y + 180, degrees.z + 180});
    // For (60, 180, 180) the squares add up to 68400, while the flipped form (120, 0, 0) gives
    // 14400 and wins. On a tie the plain angles stay.
    return glm::dot(plain, plain) <= glm::dot(flipped, flipped) ? plain : flipped;
}

// Only reading is changed. What a tween writes goes to the setter as it is, so angles beyond 180
// pass through.
ValueAccess WithSmallestAngles(ValueAccess euler) {
    return {[get = std::move(euler.Get)] { return SmallestAngles(get().As<Vec3>()); }, std::move(euler.Set)};
}

} // namespace

ValueAccess Position(const TweenTarget& target) {
    return ValueAccess::Of(target.GetNode(), &Node::Position, &Node::SetPosition);
}

ValueAccess LocalPosition(const TweenTarget& target) {
    return ValueAccess::Of(target.GetNode(), &Node::LocalPosition, &Node::SetLocalPosition);
}

ValueAccess Euler(const TweenTarget& target) {
    return WithSmallestAngles(ValueAccess::Of(target.GetNode(), &Node::Euler, &Node::SetEuler));
}

ValueAccess LocalEuler(const TweenTarget& target) {
    return WithSmallestAngles(ValueAccess::Of(target.GetNode(), &Node::LocalEuler, &Node::SetLocalEuler));
}

ValueAccess LocalScale(const TweenTarget& target) {
    ValueAccess scale = ValueAccess::Of<Vec3>(target.GetNode(), &Node::LocalScale, &Node::SetLocalScale);
    scale.Foresee = [&node = target.GetNode()](const TweenValue& largest, const TweenValue& from) {
        Graphic::ForeseeScaleBelow(node, largest.As<Vec3>(), from.As<Vec3>());
    };
    return scale;
}

ValueAccess AnchoredPosition(const TweenTarget& target) {
    // `GetRect` is called here and not on the first read, so a node without a rectangle fails
    // while the tween is being made.
    return ValueAccess::Of(target.GetNode().GetRect(), &RectTransform::AnchoredPosition,
                           &RectTransform::SetAnchoredPosition);
}

ValueAccess SizeDelta(const TweenTarget& target) {
    return ValueAccess::Of(target.GetNode().GetRect(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

ValueAccess AnchorMin(const TweenTarget& target) {
    return ValueAccess::Of(target.GetNode().GetRect(), &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
}

ValueAccess AnchorMax(const TweenTarget& target) {
    return ValueAccess::Of(target.GetNode().GetRect(), &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
}

ValueAccess Pivot(const TweenTarget& target) {
    return ValueAccess::Of(target.GetNode().GetRect(), &RectTransform::Pivot, &RectTransform::SetPivot);
}

ValueAccess Along(Axis axis, ValueAccess whole) {
    const auto get = [axis, get = whole.Get] { return get().Parts[axis]; };
    // Reads the whole value afresh on each write, so that one tween on X and another on Y can run
    // together. Writing 5 along Y to (1, 2, 3) gives (1, 5, 3).
    const auto set = [axis, whole](const TweenValue& value) {
        TweenValue changed = whole.Get();
        changed.Parts[axis] = value.Parts.x;
        whole.Set(changed);
    };
    ValueAccess along{get, set};
    // The hook is set only if the whole has one, because callers test it before they call it.
    if (whole.Foresee) {
        along.Foresee = [axis, whole](const TweenValue& largest, const TweenValue& from) {
            TweenValue all = whole.Get();
            TweenValue before = all;
            // The other components keep their present values. Taking X of a scale (1, 1, 1) up to
            // 2 foresees (2, 1, 1), coming from (1, 1, 1).
            all.Parts[axis] = largest.Parts.x;
            before.Parts[axis] = from.Parts.x;
            whole.Foresee(all, before);
        };
    }
    return along;
}

} // namespace kelmora::NodeAccess
