#pragma once

#include "quiz/popup/impl/quiz_controller_context.hpp"
#include "quiz/streak/bonus_capsule.hpp"

namespace kelmora {

/// Themes a screen's badge, and shows it if there is something for it to tell.
void SetupStreakBadge(BonusCapsule& capsule, const IQuizControllerContext& context);
void SetupMultiplierBadge(BonusCapsule& capsule, const IQuizControllerContext& context);

} // namespace kelmora
