/*
 * Checks the ticket refill, five every 1800 seconds up to 25, by moving the clock and reading the
 * HUD and the record. It covers restarts, lost focus, an empty purse and rewards still in flight.
 */
#include "frame/time/unix_time.hpp"
#include "tests/board/board_test.hpp"

namespace kelmora {
namespace {

class TicketsTest : public BoardTest {
protected:
    void Skip(int seconds) {
        SetClock(UnixTime::Seconds() + seconds);
        // A little over a second, so that a countdown that ticks once a second has seen the new
        // time.
        Game().Wait(1.1);
    }
};

TEST_F(TicketsTest, TheyCountDownAndComeBackAlsoAcrossARestart) {
    EXPECT_TRUE(Sees("Tickets full"));
    SetStat(StatsType::Tickets, 3);
    const int started = UnixTime::Seconds();
    EXPECT_TRUE(Sees("5 Tickets in 30:00"));

    Skip(1750);
    // 1800 - 1750 leaves 50 seconds, less what passed during the wait.
    EXPECT_TRUE(Sees("5 Tickets in 49s") || Sees("5 Tickets in 50s"));
    Skip(50);
    EXPECT_TRUE(Sees("8/25"));
    EXPECT_EQ(SavedRecord().Value(StatsType::Tickets), 8);

    Restart(3700);
    EXPECT_TRUE(Sees("18/25"));
    // About 5500 seconds have gone since the start: three full refills, 3 + 15 = 18. The timer
    // moves by whole periods, so the remaining 100 seconds count towards the next.
    EXPECT_EQ(Stat(StatsType::TicketsTimerStarted), started + 3 * 1800);
    Restart();
    EXPECT_EQ(Stat(StatsType::Tickets), 18);

    // The focus may come back while a popup hides the HUD.
    Game().SetFocus(false);
    Skip(3600);
    EXPECT_EQ(Stat(StatsType::Tickets), 18);
    Events::HideUI.Raise();
    Game().Wait(0.5);
    Game().SetFocus(true);
    Game().Wait(1.1);
    // Two more refills would give 28; the count stops at 25 and the timer is cleared.
    EXPECT_EQ(Stat(StatsType::Tickets), 25);
    EXPECT_EQ(Stat(StatsType::TicketsTimerStarted), 0);
}

TEST_F(TicketsTest, WithNoneTheBubbleShowsUntilTheyComeBack) {
    SetStat(StatsType::Tickets, 0);
    Game().TapButton("RollButton");
    Game().Wait(0.5);
    EXPECT_TRUE(Sees("Out of tickets!"));
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_FALSE(IsInputLocked);

    Skip(1800);
    EXPECT_FALSE(Sees("Out of tickets!"));
}

TEST_F(TicketsTest, ARefillDuringOrAfterAKilledFlightKeepsTheReward) {
    const auto rewards = Services::Get<IRewardService>();
    SetStat(StatsType::Tickets, 1);
    SetClock(UnixTime::Seconds() + 1800);
    rewards->ProcessReward(RewardBundle::Create({.Tickets = 6}), false, true);
    // The reward counts at once, 1 + 6 = 7. The refill due by the moved clock then makes 12.
    Game().WaitUntil([] { return Stat(StatsType::Tickets) != 7; });
    EXPECT_EQ(Stat(StatsType::Tickets), 12);

    rewards->ProcessReward(RewardBundle::Create({.Tickets = 3}), false, true);
    rewards->ProcessReward(RewardBundle::Create({.Coins = 500}), true, false);
    Game().Wait(4);
    Skip(1800);
    // 12 + 3 from the reward + 5 from the refill.
    EXPECT_EQ(Stat(StatsType::Tickets), 20);
    EXPECT_TRUE(Sees("20/25"));
}

} // namespace
} // namespace kelmora
