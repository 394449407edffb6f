/*
 * Switches a clip player or animator on once the delay has run, counted from OnStart and tied to
 * the target component's life.
 */
#include "player/upgrades/delayed_animation.hpp"

#include "frame/motion/delay.hpp"

namespace kelmora {

namespace {

void EnableAfter(const Ref<Component>& component, float seconds) {
    Delay::For(component.Life(), seconds).OnComplete([component] { component->SetEnabled(true); });
}

} // namespace

void DelayedAnimation::OnStart() {
    EnableAfter(_animation, _delay);
}

void DelayedAnimator::OnStart() {
    EnableAfter(_animator, _delay);
}

} // namespace kelmora
