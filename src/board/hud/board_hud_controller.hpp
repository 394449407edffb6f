#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class HudBarAnimator;

/// The HUD in which turns are played. While it is the active one, its bars also follow `HideUI` and `ShowUI`.
class BoardHudController final : public Component {
public:
    void Show();
    /// Deactivates it once its bars have left.
    void Hide();

private:
    void OnCreate() override;

    void OnHideUi() { HideBars({}); }
    void OnShowUi();
    void ShowBars();
    void HideBars(std::function<void()> onComplete);

    Ref<HudBarAnimator> _topBar;
    Ref<HudBarAnimator> _widgetBar;
    Ref<HudBarAnimator> _bottomBar;
    Tween _secondCall;
    KELMORA_COMPONENT(BoardHudController, _topBar, _widgetBar, _bottomBar)
};

} // namespace kelmora
