/*
 * Sets up the two bonus badges from the quiz's context. Each is themed even when it stays hidden.
 */
#include "quiz/popup/impl/badges.hpp"

#include "frame/services/services.hpp"
#include "quiz/streak/streak_service.hpp"

namespace kelmora {

void SetupStreakBadge(BonusCapsule& capsule, const IQuizControllerContext& context) {
    const int streak = Services::Get<IStreakService>()->CurrentStreak();
    capsule.SetTheme(context.Theme->BonusCapsuleBackground);
    capsule.SetLabel(std::to_string(streak));
    // A streak of 3 shows in `Default` mode; a streak of 0, or another mode, hides the badge.
    capsule.SetActive(context.Mode == MiniGameMode::Default && streak > 0);
}

void SetupMultiplierBadge(BonusCapsule& capsule, const IQuizControllerContext& context) {
    capsule.SetTheme(context.Theme->BonusCapsuleBackground);
    capsule.SetActive(context.HasMultiplier);
}

} // namespace kelmora
