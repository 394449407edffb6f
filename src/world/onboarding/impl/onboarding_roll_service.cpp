/*
 * Deals a fixed list of rolls in order and writes the position to the progression record after
 * each, so a service built later goes on from there.
 */
#include "world/onboarding/impl/onboarding_roll_service.hpp"

#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

// A negative stored value counts as 0.
OnboardingRollService::OnboardingRollService()
    : _rollIndex(std::max(0, Services::Get<IProgressionService>()->Get()->Value(StatsType::OnboardingRoll))) {}

int OnboardingRollService::GetRoll() {
    int roll = OnboardingConstants::Rolls.back();
    if (_rollIndex < OnboardingConstants::RollCount) {
        roll = OnboardingConstants::Rolls[_rollIndex++];
        Services::Get<IProgressionService>()->Get()->Set(StatsType::OnboardingRoll, _rollIndex);
    }
    // Checked after the increment: the call that finds index 8 returns the ninth roll, 3, and
    // completes the onboarding too. Later calls repeat that roll.
    if (_rollIndex >= OnboardingConstants::RollCount) {
        Services::Get<IOnboardingService>()->CompleteOnboarding();
    }
    return roll;
}

} // namespace kelmora
