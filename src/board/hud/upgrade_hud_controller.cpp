/*
 * Slides the two bars of this HUD in and out, both on direct calls and on the global UI events.
 * Each showing is repeated by a second call, which hiding cancels.
 */
#include "board/hud/upgrade_hud_controller.hpp"

#include "board/hud/second_call.hpp"
#include "frame/events/events.hpp"
#include "ui/animation/hud_bar_animator.hpp"
#include "ui/widgets/player_info_widget.hpp"
#include "ui/widgets/wallet_widget.hpp"

namespace kelmora {

void UpgradeHudController::Show() {
    if (!GetNode().ActiveSelf()) {
        // Comes first, because `ShowBars` does nothing on an inactive node.
        SetActive(true);
        OnShowUi();
    }
}

void UpgradeHudController::Hide() {
    HideBars([this] { SetActive(false); });
}

void UpgradeHudController::OnCreate() {
    Events::HideUI.Add(this, &UpgradeHudController::OnHideUi);
    Events::ShowUI.Add(this, &UpgradeHudController::OnShowUi);
    _playerInfoWidget->Initialise();
    _walletWidget->Initialise();
}

void UpgradeHudController::OnShowUi() {
    ShowBars();
    _secondCall.Kill();
    _secondCall = SecondCall(this, [this] { ShowBars(); });
}

void UpgradeHudController::ShowBars() {
    if (GetNode().ActiveSelf()) {
        _topBar->Show();
        _bottomBar->Show();
    }
}

void UpgradeHudController::HideBars(std::function<void()> onComplete) {
    // A second call still pending would bring the bars back.
    _secondCall.Kill();
    if (GetNode().ActiveSelf()) {
        _topBar->Hide();
        _bottomBar->Hide(std::move(onComplete));
        // Raised as the bars start to move. An inactive HUD neither raises it nor runs
        // `onComplete`.
        Hidden.Raise();
    }
}

} // namespace kelmora
