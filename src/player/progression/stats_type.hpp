#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

enum class StatsType {
    None = 0,
    Xp = 1,
    Level = 2,
    Coins = 3,
    Tickets = 4,
    /// The count up to which tickets come back by themselves.
    MaxTickets = 5,
    MaxMultiplier = 6,
    /// The Unix second at which the running refill period began; 0 while none runs.
    TicketsTimerStarted = 7,
    CurrentTileIndex = 8,
    /// The contest's prize pot.
    TouristClashAmount = 9,
    /// Moves still to be walked backwards.
    BackwardTurns = 10,
    Streak = 11,
    StreakPrevious = 12,
    /// 1 once that part of the onboarding is done, except for `OnboardingRoll`, which counts the scripted rolls used.
    Onboarding = 1000,
    OnboardingRoll = 1001,
    OnboardingChance = 1002,
    OnboardingUnbundled = 1003,
    TouristClashOnboarding = 1100,
};
BOOST_DESCRIBE_ENUM(StatsType, None, Xp, Level, Coins, Tickets, MaxTickets, MaxMultiplier, TicketsTimerStarted,
                    CurrentTileIndex, TouristClashAmount, BackwardTurns, Streak, StreakPrevious, Onboarding,
                    OnboardingRoll, OnboardingChance, OnboardingUnbundled, TouristClashOnboarding)

struct StatsChangeInfo {
    StatsType Type = StatsType::None;
    /// The stat's new value.
    int Value = 0;
};

} // namespace kelmora
