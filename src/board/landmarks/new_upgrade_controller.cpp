/*
 * Shows a landmark by activating its node, without any animation.
 */
#include "board/landmarks/new_upgrade_controller.hpp"

namespace kelmora {

void NewUpgradeController::Show(bool animate) {
    if (!animate) {
        SetActive(true);
    }
}

} // namespace kelmora
