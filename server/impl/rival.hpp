#pragma once

#include "server/impl/player.hpp"

#include <vector>

namespace kelmora::server {

/// A made-up co-explorer who plays a few sittings a day, in the waking hours of their own time zone. All they ever do
/// follows from the group's seed, so nothing is stored and no restart or jump of the clock changes their past.
class Rival : public Identity {
public:
    static constexpr int GroupSize = 19;
    static constexpr int LatestResultCount = 5;

    static std::vector<Rival> GroupOf(const Player& player);

    /// What they have won from `start`, which lies in the week that counts, until `end`. Never falls as `end` grows.
    int TravelPoints(Seconds start, Seconds end) const;
    std::vector<bool> LatestQuizResults(Seconds now) const;

private:
    /// Rank 0 is the keenest.
    Rival(Chance chance, int rank);

    double PointsInSlot(std::int64_t slot, Seconds start, Seconds end) const;

    Chance _chance;
    double _dailyPoints;
    double _playsInSlot;
    double _skill;
    int _wakingSlot;
};

} // namespace kelmora::server
