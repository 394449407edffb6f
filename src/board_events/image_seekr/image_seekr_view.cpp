/*
 * Sets up both capsules from the current streak and the popup's context; a streak or multiplier of
 * zero hides its capsule.
 */
#include "board_events/image_seekr/image_seekr_view.hpp"

#include "frame/services/services.hpp"
#include "quiz/streak/streak_service.hpp"

namespace kelmora {

void ImageSeekrView::SetContext(std::shared_ptr<ImageSeekrContext> context) {
    const int streak = Services::Get<IStreakService>()->CurrentStreak();
    _streakCapsule->SetActive(streak > 0);
    _streakCapsule->SetLabel(std::to_string(streak));
    _multiplierCapsule->SetActive(context->TileBonusMultiplier > 0);
}

} // namespace kelmora
