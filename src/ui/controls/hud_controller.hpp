#pragma once

#include "ui/animation/hud_bar_animator.hpp"

namespace kelmora {

/// Slides a screen's two heads-up bars together.
class HudController final : public Component {
public:
    void Show();
    /// `onComplete` follows the bottom bar, and is never called if that is hidden already.
    void Hide(std::function<void()> onComplete = {});

private:
    Ref<HudBarAnimator> _topBar;
    Ref<HudBarAnimator> _bottomBar;
    KELMORA_COMPONENT(HudController, _topBar, _bottomBar)
};

} // namespace kelmora
