/*
 * Starts a slide only from the opposite state: in from the hidden position if the node is
 * inactive, out if it is active.
 */
#include "ui/animation/hud_bar_animator.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

void HudBarAnimator::Show() {
    if (!IsVisible()) {
        SlideIn().From(_hiddenPosition);
    }
}

void HudBarAnimator::Hide(std::function<void()> onComplete) {
    if (IsVisible()) {
        SlideOut(std::move(onComplete));
    }
}

void HudBarAnimator::OnCreate() {
    Settle(GetRect().Size());
}

} // namespace kelmora
