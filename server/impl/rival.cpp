#include "server/impl/rival.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmora::server {
namespace {

// A keen player wins 300 000 to 600 000 coins a day. The first three rivals win about 410 000, 335 000 and 275 000:
// the low end of keen fights for the podium, the high end wins, and one sitting a day lands in mid-table.
constexpr double KeenestDailyPoints = 410'000;
constexpr double ShareOfNextKeener = 0.82;
constexpr double WeeklyFormSpread = 0.12;
constexpr int PointStep = 50;

// A day is eight slots, five of them awake, with at most one sitting in each.
constexpr int SlotsPerDay = 8;
constexpr int WakingSlots = 5;
constexpr Seconds SlotLength = Day / SlotsPerDay;
constexpr Seconds SittingLength = 15 * Minute;
constexpr double SittingSpread = 0.45;

// From the keenest to the most casual.
constexpr std::array PlaysInSlot = {0.85, 0.3};
constexpr std::array Skill = {0.84, 0.56};

enum Subject : std::uint64_t { Looks, Sittings, Form, Answers };

// Most players pick a name of their own in place of the one they were given.
constexpr double ChoosesOwnName = 0.7;
constexpr std::array OwnNames = {"Mia",     "Jonas_K",     "Priya",   "TomTrek", "Lucía", "Kenji",      "Amara",
                                 "Noor",    "Big Sven",    "Zoë",     "MapMum",  "Mateo", "Ingrid",     "Kofi",
                                 "Yuna",    "Captain Bea", "Oskar77", "Leilani", "Dario", "AtlasAnnie", "Tariq",
                                 "Chloé",   "Mr Compass",  "Wanjiru", "Felix",   "Sanna", "GeoGran",    "Rafa",
                                 "Mei Lin", "Niamh",       "Hugo_B",  "Aroha",   "Bram",  "Selin",      "NomadNed",
                                 "Thandi",  "Pavel",       "Isla",    "Joaquín", "Kiki"};

} // namespace

std::vector<Rival> Rival::GroupOf(const Player& player) {
    Chance chance(player.Seed);
    std::vector<const char*> freeNames(OwnNames.begin(), OwnNames.end());
    std::vector<Rival> group;
    for (int rank = 0; rank < GroupSize; ++rank) {
        Rival rival(Chance(chance.Next()), rank);
        if (chance.Happens(ChoosesOwnName)) {
            const char* name = chance.Pick(freeNames);
            rival.ScreenName = name;
            std::erase(freeNames, name);
        }
        group.push_back(std::move(rival));
    }
    std::ranges::sort(group, {}, &Identity::UserId);
    return group;
}

Rival::Rival(Chance chance, int rank) : _chance(chance) {
    Chance looks = chance.For(Looks);
    static_cast<Identity&>(*this) = Identity::Invent(looks);
    _wakingSlot = looks.Below(SlotsPerDay);

    const double casualness = static_cast<double>(rank) / (GroupSize - 1);
    _dailyPoints = KeenestDailyPoints * std::pow(ShareOfNextKeener, rank);
    _playsInSlot = std::lerp(PlaysInSlot[0], PlaysInSlot[1], casualness);
    _skill = std::lerp(Skill[0], Skill[1], casualness);
}

int Rival::TravelPoints(Seconds start, Seconds end) const {
    double points = 0;
    for (std::int64_t slot = start / SlotLength; slot * SlotLength < end; ++slot) {
        points += PointsInSlot(slot, start, end);
    }
    const double form = _chance.For(Form).For(StartOfWeek(start)).Between(1 - WeeklyFormSpread, 1 + WeeklyFormSpread);
    return static_cast<int>(points * form / PointStep) * PointStep;
}

double Rival::PointsInSlot(std::int64_t slot, Seconds start, Seconds end) const {
    Chance chance = _chance.For(Sittings).For(slot);
    const bool isAwake = (slot + SlotsPerDay - _wakingSlot) % SlotsPerDay < WakingSlots;
    if (!isAwake || !chance.Happens(_playsInSlot)) {
        return 0;
    }
    const Seconds sitsDown = slot * SlotLength + chance.Below(SlotLength - SittingLength);
    const Seconds played = std::min(end, sitsDown + SittingLength) - std::max(start, sitsDown);
    const double usualSitting = _dailyPoints / (WakingSlots * _playsInSlot);
    const double thisSitting = usualSitting * chance.Between(1 - SittingSpread, 1 + SittingSpread);
    return thisSitting * static_cast<double>(std::max<Seconds>(played, 0)) / SittingLength;
}

std::vector<bool> Rival::LatestQuizResults(Seconds now) const {
    Chance chance = _chance.For(Answers).For(now / SittingLength);
    std::vector<bool> results;
    for (int answer = 0; answer < LatestResultCount; ++answer) {
        results.push_back(chance.Happens(_skill));
    }
    return results;
}

} // namespace kelmora::server
