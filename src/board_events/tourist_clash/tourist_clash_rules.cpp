/*
 * Works out the pot, the share per player and who survives a round, from the rivals' stored
 * results and the player's own answer.
 */
#include "board_events/tourist_clash/tourist_clash_rules.hpp"

#include "frame/core/constants.hpp"

#include <algorithm>
#include <limits>

namespace kelmora {

namespace {

constexpr int MAX_WINNERS = Constants::Quiz::TOURIST_CLASH_MAX_WINNERS;

bool IsFlawlessRival(const IxCoExplorerGroupMember& member) {
    return !member.IsSelf && std::ranges::all_of(member.LatestQuizResults, std::identity());
}

} // namespace

int TouristClashRules::Pot(const Players& players, int chest) {
    // The player counts as a winner in advance. With a chest of 50000 and one flawless rival the
    // pot is 100000, if the cap allows two; the 64-bit product is clamped rather than overflowing.
    const int64_t winners = std::min<int64_t>(MAX_WINNERS, 1 + std::ranges::count_if(players, IsFlawlessRival));
    return static_cast<int>(std::clamp<int64_t>(winners * chest, 0, std::numeric_limits<int>::max()));
}

int TouristClashRules::Share(int pot, const Players& remaining) {
    // With nobody left the divisor is 1 and the whole pot comes back.
    return pot / std::max(1, static_cast<int>(remaining.size()));
}

bool TouristClashRules::IsFinalRound(int roundIndex) {
    return roundIndex + 1 >= Constants::Quiz::TOURIST_CLASH_QUIZ_COUNT;
}

TouristClashRules::Players TouristClashRules::Survivors(Players players, int roundIndex, bool playerWasRight) {
    std::erase_if(players, [&](const IxCoExplorerGroupMember& member) {
        return member.IsSelf ? !playerWasRight : !member.LatestQuizResults.at(roundIndex);
    });
    if (IsFinalRound(roundIndex) && std::ssize(players) > MAX_WINNERS) {
        // Moving the player to the front keeps the cut from dropping them.
        std::ranges::stable_partition(players, &IxCoExplorerGroupMember::IsSelf);
        players.resize(MAX_WINNERS);
    }
    return players;
}

} // namespace kelmora
