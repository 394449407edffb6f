#include "player/progression/impl/record_mending.hpp"

#include "frame/core/constants.hpp"
#include "frame/time/unix_time.hpp"

namespace kelmora {

namespace {

using enum StatsType;

struct Reachable {
    StatsType Type;
    int Least;
    int Most = std::numeric_limits<int>::max();
};

/// A new record starts at the least of each maximum and of the contest's pot, and nothing lowers them. The onboarding's
/// marks are 0 or 1; its count of rolls is not.
constexpr Reachable REACHABLE[] = {
    {Coins, 0},
    {Xp, 0},
    {Level, 1},
    {Tickets, 0},
    {MaxTickets, Constants::MaxStartTravelTicketCount},
    {MaxMultiplier, 1},
    {TicketsTimerStarted, 0},
    {CurrentTileIndex, 0},
    {TouristClashAmount, Constants::COMMUNITY_BASE_REWARD},
    {BackwardTurns, 0},
    {Streak, 0},
    {StreakPrevious, 0},
    {Onboarding, 0, 1},
    {OnboardingRoll, 0},
    {OnboardingChance, 0, 1},
    {OnboardingUnbundled, 0, 1},
    {TouristClashOnboarding, 0, 1},
};

/// False when the value was within the range.
bool Mend(int& value, int least, int most, std::string_view name, std::vector<std::string>& mended) {
    const int reachable = std::clamp(value, least, most);
    if (reachable == value) {
        return false;
    }
    mended.push_back(fmt::format("{} {} → {}", name, value, reachable));
    value = reachable;
    return true;
}

} // namespace

std::vector<std::string> RecordMending::MendUnreachable(UserProgression& progression) {
    std::vector<std::string> mended;
    for (const Reachable& range : REACHABLE) {
        // An absent stat reads as 0, so one that can't be 0 is added.
        const std::string name = fmt::format("{}{}", range.Type, progression.Get(range.Type) ? "" : " (absent)");
        // A refill period that seems to begin later than now was begun by a clock that was wrong.
        const int most = range.Type == TicketsTimerStarted ? UnixTime::Seconds() : range.Most;
        int value = progression.Value(range.Type);
        if (Mend(value, range.Least, most, name, mended)) {
            progression.Set(range.Type, value);
        }
    }
    // A rise that is owed was risen.
    Mend(progression.PendingLevelUps, 0, progression.Value(Level) - 1, "PendingLevelUps", mended);
    constexpr int NO_END = std::numeric_limits<int>::max();
    LocationMiniGameProgress& miniGame = progression.AreaInfo.LocationMiniGameProgress;
    Mend(miniGame.CurrentUnlocks, 0, NO_END, "LocationMiniGameProgress.CurrentUnlocks", mended);
    Mend(miniGame.CurrentTileIndex, 0, NO_END, "LocationMiniGameProgress.CurrentTileIndex", mended);
    return mended;
}

} // namespace kelmora
