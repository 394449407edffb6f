/*
 * Slides or jumps depending on whether the node is active: showing an active panel or hiding an
 * inactive one snaps it to the end position at once, and the delay is then ignored.
 */
#include "ui/animation/slide_in_out_ui_animator.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

void SlideInOutUiAnimator::Show(float delay) {
    if (IsVisible()) {
        SnapTo(_startingPosition);
    } else {
        SlideIn().Delayed(delay);
    }
}

void SlideInOutUiAnimator::Hide(std::function<void()> onComplete, float delay) {
    if (IsVisible()) {
        SlideOut(std::move(onComplete)).Delayed(delay);
    } else {
        SnapTo(_hiddenPosition);
    }
}

void SlideInOutUiAnimator::OnCreate() {
    Settle(_overrideSlideAreaRect ? _overrideSlideAreaRect->Size() : GetRect().Size());
}

} // namespace kelmora
