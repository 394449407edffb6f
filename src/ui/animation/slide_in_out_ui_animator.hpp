#pragma once

#include "ui/animation/edge_slider.hpp"

namespace kelmora {

/// Slides a panel in and out by its own size, or by that of `_overrideSlideAreaRect`.
class SlideInOutUiAnimator final : public EdgeSlider {
public:
    /// A panel that is visible jumps to its place.
    void Show(float delay = 0);
    /// For a panel that is hidden already, `onComplete` is never called.
    void Hide(std::function<void()> onComplete = {}, float delay = 0);

private:
    void OnCreate() override;

    Ref<RectTransform> _overrideSlideAreaRect;
    KELMORA_COMPONENT(SlideInOutUiAnimator, Optional(_overrideSlideAreaRect))
};

} // namespace kelmora
