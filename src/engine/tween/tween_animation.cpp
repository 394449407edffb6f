/*
 * Turns the authored entries into live tweens on the component's own node. `Start` picks the
 * factory by kind, then `CreateTweens` adds delay, start value and ease through the handle; the
 * copies that those calls return can be dropped, since they name the same tween.
 */
#include "engine/tween/tween_animation.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace kelmora {

std::vector<Tween> TweenAnimation::CreateTweens() const {
    std::vector<Tween> tweens;
    for (const AuthoredTween& authored : _tweens) {
        const Tween tween = Start(authored).Delayed(authored.Delay);
        if (authored.From) {
            tween.From(*authored.From);
        }
        if (authored.Ease) {
            tween.Eased(*authored.Ease);
        }
        tweens.push_back(tween);
    }
    return tweens;
}

Tween TweenAnimation::Start(const AuthoredTween& authored) const {
    Node& node = GetNode();
    switch (authored.Kind) {
    case TweenKind::AnchoredMove: return Tween::AnchoredMove(node, authored.To, authored.Seconds);
    case TweenKind::LocalMove: return Tween::LocalMove(node, authored.To, authored.Seconds);
    case TweenKind::Scale: return Tween::Scale(node, authored.To, authored.Seconds);
    case TweenKind::Rotate: return Tween::LocalRotate(node, authored.To, authored.Seconds, Turn::Beyond360);
    case TweenKind::Fade:
        // With both on the node, the group is faded and the graphic left alone.
        if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>()) {
            return Tween::Fade(group, authored.To.x, authored.Seconds);
        }
        return Tween::Fade(node.Get<Graphic>(), authored.To.x, authored.Seconds);
    case TweenKind::PunchScale: return Tween::PunchScale(node, authored.To, authored.Seconds);
    case TweenKind::ShakePosition: return Tween::ShakePosition(node, authored.To, authored.Seconds);
    }
    // Reached only by a value outside the enumeration; the empty handle ignores the settings that
    // follow.
    return {};
}

} // namespace kelmora
