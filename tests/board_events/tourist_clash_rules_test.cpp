/*
 * Checks how pot, shares and survivors follow from the members' answers, with FieldOf building a
 * field from a short string and NamesOf turning a result back into one, so that both sides of a
 * round read as strings.
 */
#include "board_events/tourist_clash/tourist_clash_rules.hpp"

#include <gtest/gtest.h>

namespace kelmora {

namespace {

using namespace TouristClashRules;

/// A member for each character, named after it: a letter is flawless, a digit fails that round, and '*' is the player.
Players FieldOf(std::string_view names) {
    Players players;
    for (const char name : names) {
        IxCoExplorerGroupMember& member = players.emplace_back();
        member.UserId = name;
        member.IsSelf = name == '*';
        for (const char round : std::string_view("01234")) {
            member.LatestQuizResults.push_back(name != round);
        }
    }
    return players;
}

std::string NamesOf(const Players& players) {
    std::string names;
    for (const IxCoExplorerGroupMember& member : players) {
        names += member.UserId;
    }
    return names;
}

TEST(TouristClashRules, ThePotHoldsAChestForEachExpectedWinner) {
    EXPECT_EQ(Pot(FieldOf("0*14"), 50000), 50000);
    EXPECT_EQ(Pot(FieldOf("a*b4"), 50000), 150000);
    EXPECT_EQ(Pot(FieldOf("a*bcdefg"), 50000), 250000);
    // Three expected winners would make 3,000,000,000, beyond an int, so the pot stops at the
    // largest int.
    EXPECT_EQ(Pot(FieldOf("a*b"), 1'000'000'000), std::numeric_limits<int>::max());
    EXPECT_EQ(Share(100, FieldOf("a*b")), 33);
    EXPECT_EQ(Share(100, {}), 100);
}

TEST(TouristClashRules, ARoundKeepsThoseWhoWereRightAndTheFinalAtMostFive) {
    EXPECT_EQ(NamesOf(Survivors(FieldOf("0*1a1"), 1, true)), "0*a");
    EXPECT_EQ(NamesOf(Survivors(FieldOf("0*1a1"), 0, false)), "1a1");
    EXPECT_EQ(NamesOf(Survivors(FieldOf("a*bcdefg"), 3, true)), "a*bcdefg");
    // The final seats the player first and then the others in their order: 4 fails, * leads, abcd
    // fill up to five, and e, f and g drop out.
    EXPECT_EQ(NamesOf(Survivors(FieldOf("a4bcdef*g"), 4, true)), "*abcd");
    EXPECT_EQ(NamesOf(Survivors(FieldOf("a*bcdefg"), 4, false)), "abcde");
}

} // namespace

} // namespace kelmora
