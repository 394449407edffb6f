/*
 * Builds a flight along a path, followed by a scale punch and a fade that run together.
 */
#include "frame/motion/move_tweens.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout/layout.hpp"

namespace kelmora::MoveTweens {

namespace {

constexpr Vec3 LIFT{-35, 25, 0};
constexpr Vec3 POP{0.4f};
// The two shares add up to 1, so a duration of 2 gives 1.72 of flight and 0.28 of pop.
constexpr float FLIGHT_SHARE = 0.86f;
constexpr float POP_SHARE = 0.14f;

} // namespace

Sequence MoveToTargetWithJumpPunchAndFade(const Ref<Node>& item, Vec3 target, float duration) {
    const Ref<Node> parent = item->Parent();
    // Comes before the position is read below, so that the path starts from an up-to-date layout.
    Layout::RebuildNow(*parent);
    item->SetLocalScale(1);
    const Ref<CanvasGroup> group = item->GetOrAdd<CanvasGroup>();
    group->SetAlpha(1);

    const std::vector waypoints{item->LocalPosition() + LIFT, parent->InverseTransformPoint(target)};
    return Sequence(item.Life())
        .Append(Tween::LocalPath(item, waypoints, duration * FLIGHT_SHARE).Eased(Ease::InQuint))
        .Append(Tween::PunchScale(item, POP, duration * POP_SHARE, {.Vibrato = 1, .Elasticity = 0.5f}))
        .Join(Tween::Fade(group, 0, duration * POP_SHARE));
}

} // namespace kelmora::MoveTweens
