/*
 * Adds a streak badge, a flag and a host picture of its own to the shared result screen. The badge
 * is filled with the context and refreshed on impact.
 */
#include "quiz/popup/impl/results/quiz_celebration_controller.hpp"

#include "frame/services/services.hpp"
#include "quiz/popup/impl/badges.hpp"
#include "quiz/streak/streak_service.hpp"

namespace kelmora {
namespace {

constexpr Vec3 BADGE_PUNCH{0.2f};
constexpr float BADGE_PUNCH_SECONDS = 0.3f;

} // namespace

void QuizCelebrationController::SetContext(std::shared_ptr<IQuizControllerContext> context) {
    QuizResultController::SetContext(context);
    // The base gets a copy of the pointer, because it is still needed here.
    SetupStreakBadge(*_streakCapsule, *context);
}

std::string QuizCelebrationController::HostAddress(const IQuizControllerContext& context) const {
    return context.HostImagePath + "_happy";
}

void QuizCelebrationController::ShowFlag(const std::shared_ptr<Texture>& flag) {
    _flagAnswerImage->SetTexture(flag);
    _flagAnswerImage->SetActive(flag != nullptr);
}

void QuizCelebrationController::OnStreakImpact() {
    Tween::PunchScale(_streakCapsule, BADGE_PUNCH, BADGE_PUNCH_SECONDS);
    // Reads the streak anew, replacing the label the badge had until then.
    _streakCapsule->SetLabel(std::to_string(Services::Get<IStreakService>()->CurrentStreak()));
}

} // namespace kelmora
