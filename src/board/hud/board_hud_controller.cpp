/*
 * Slides three bars in and out together and ties the node's active state to them: showing
 * activates the node first, and hiding deactivates it only when the bottom bar reports back. Each
 * showing also plans a repeat, which any hiding cancels.
 */
#include "board/hud/board_hud_controller.hpp"

#include "board/hud/second_call.hpp"
#include "frame/events/events.hpp"
#include "ui/animation/hud_bar_animator.hpp"

namespace kelmora {

void BoardHudController::Show() {
    if (!GetNode().ActiveSelf()) {
        SetActive(true);
        OnShowUi();
    }
}

void BoardHudController::Hide() {
    HideBars([this] { SetActive(false); });
}

void BoardHudController::OnCreate() {
    Events::HideUI.Add(this, &BoardHudController::OnHideUi);
    Events::ShowUI.Add(this, &BoardHudController::OnShowUi);
}

void BoardHudController::OnShowUi() {
    ShowBars();
    // Ends the earlier repeat, so that no more than one is pending.
    _secondCall.Kill();
    _secondCall = SecondCall(this, [this] { ShowBars(); });
}

void BoardHudController::ShowBars() {
    if (GetNode().ActiveSelf()) {
        _topBar->Show();
        _widgetBar->Show();
        _bottomBar->Show();
    }
}

void BoardHudController::HideBars(std::function<void()> onComplete) {
    // Comes first, or a pending repeat could bring the bars back after this.
    _secondCall.Kill();
    if (GetNode().ActiveSelf()) {
        _topBar->Hide();
        _widgetBar->Hide();
        // Only one bar gets the callback, so that it isn't run three times.
        _bottomBar->Hide(std::move(onComplete));
    }
}

} // namespace kelmora
