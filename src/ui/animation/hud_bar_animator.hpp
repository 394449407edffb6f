#pragma once

#include "ui/animation/edge_slider.hpp"

namespace kelmora {

/// Slides a heads-up bar in and out by its own size.
class HudBarAnimator final : public EdgeSlider {
public:
    /// Ignored while the bar is visible, also while it slides out: that keeps it hidden under a popup that opens then.
    void Show();
    /// For a bar that is hidden already, `onComplete` is never called.
    void Hide(std::function<void()> onComplete = {});

private:
    void OnCreate() override;

    KELMORA_COMPONENT(HudBarAnimator)
};

} // namespace kelmora
