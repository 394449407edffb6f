/*
 * Starts both bars in one call, and each decides for itself whether to move.
 */
#include "ui/controls/hud_controller.hpp"

namespace kelmora {

void HudController::Show() {
    _topBar->Show();
    _bottomBar->Show();
}

void HudController::Hide(std::function<void()> onComplete) {
    _topBar->Hide();
    _bottomBar->Hide(std::move(onComplete));
}

} // namespace kelmora
