#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class HudBarAnimator;
class PlayerInfoWidget;
class WalletWidget;

/// The exploration HUD, in which landmarks are bought. While it is the active one, its bars also follow `HideUI` and
/// `ShowUI`. Author it inactive: its widgets need the services as soon as it is created.
class UpgradeHudController final : public Component {
public:
    void Show();
    /// Deactivates it once its bars have left.
    void Hide();

    /// As its bars start to leave, for whatever reason.
    Signal<> Hidden;

private:
    void OnCreate() override;

    void OnHideUi() { HideBars({}); }
    void OnShowUi();
    void ShowBars();
    void HideBars(std::function<void()> onComplete);

    Ref<PlayerInfoWidget> _playerInfoWidget;
    Ref<WalletWidget> _walletWidget;
    Ref<HudBarAnimator> _topBar;
    Ref<HudBarAnimator> _bottomBar;
    Tween _secondCall;
    KELMORA_COMPONENT(UpgradeHudController, _playerInfoWidget, _walletWidget, _topBar, _bottomBar)
};

} // namespace kelmora
