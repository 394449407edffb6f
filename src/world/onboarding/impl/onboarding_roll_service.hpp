#pragma once

#include "board/roll/roll_service.hpp"

#include <array>

namespace kelmora {

namespace OnboardingConstants {
inline constexpr std::array Rolls = {3, 6, 5, 8, 4, 10, 4, 1, 3};
inline constexpr int RollCount = Rolls.size();
} // namespace OnboardingConstants

/// Plays the scripted rolls from where the record says, and completes the onboarding with the last.
class OnboardingRollService final : public IRollService {
public:
    OnboardingRollService();

    int GetRoll() override;

private:
    int _rollIndex;
};

} // namespace kelmora
