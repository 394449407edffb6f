#include "engine/graphics/screen.hpp"
#include "engine/time/time.hpp"
#include "player/progression/progression_service.hpp"
#include "tests/app/whole_game_test.hpp"

namespace kelmora {

namespace {

/// KELMORA_SEED and KELMORA_ACTIONS make a longer or another run.
class RandomPlayerTest : public WholeGameTest {
protected:
    Vec2 AnyPoint() { return Vec2(Pick(Screen::Size().x), Pick(Screen::Size().y)); }

    /// Mostly a button, and the roll button more often than the many tiles around it.
    Vec2 LikelyPoint() {
        const Sight sight = Game().Look();
        if (const SeenButton* roll = sight.FindButton("RollButton"); roll && Pick(2) == 0) {
            return roll->Position;
        }
        return sight.Buttons.empty() ? AnyPoint() : Vec2(sight.Buttons[Pick(sight.Buttons.size())].Position);
    }

    void Act() {
        const int die = Pick(100);
        if (die < 50) {
            Game().Tap(LikelyPoint());
        } else if (die < 65) {
            const Vec2 point = LikelyPoint();
            Game().Tap(point);
            Game().Tap(point);
        } else if (die < 75) {
            Game().Tap(LikelyPoint());
            Game().Tap(LikelyPoint());
        } else if (die < 85) {
            Game().Tap(AnyPoint());
        } else if (die < 95) {
            Game().Drag(LikelyPoint(), AnyPoint(), 0.15);
        } else {
            StayAway(std::chrono::minutes(die < 98 ? 0 : Pick(3 * 24 * 60)));
        }
        Game().RunFrames(Pick(40));
    }

    void StayAway(std::chrono::minutes time) {
        Game().SetFocus(false);
        Time::SetUtc(Time::UtcNow() + time);
        Game().SetFocus(true);
    }

    /// Taps the roll button until the pawn sets off. A tap that follows another too closely is let go, as in play,
    /// and a popup that comes by itself is answered first.
    void RollOnce() {
        constexpr int MOST_TAPS = 3;
        const int travels = Logged.Count("] travel");
        for (int tap = 0; tap < MOST_TAPS && Logged.Count("] travel") == travels; ++tap) {
            PlayOnUntilRoll();
            Game().TapButton("RollButton");
            Game().Wait(1);
        }
        ASSERT_GT(Logged.Count("] travel"), travels) << "the roll button takes no roll in " << Game().Look().ToJson();
    }

    /// Chance alone would seldom earn a landmark.
    static void Subsidise() {
        Record()->Update(StatsType::Coins, 30'000);
        Record()->Update(StatsType::Tickets, 5);
        Services::Get<IProgressionService>()->Update(Record());
    }
};

TEST_F(RandomPlayerTest, NeverBreaksTheGameOrLosesTheRollButton) {
    constexpr int ACTIONS_PER_ROUND = 100;
    Launch.Seed = Setting("KELMORA_SEED", 1);
    Chance.seed(*Launch.Seed);
    for (int done = 0; done < Setting("KELMORA_ACTIONS", 600); done += ACTIONS_PER_ROUND) {
        for (int action = 0; action < ACTIONS_PER_ROUND; ++action) {
            Act();
        }
        ASSERT_FALSE(Game().HasQuit());
        PlayOnUntilRoll();
        ASSERT_EQ(Game().Look().Errors, 0) << "after " << done << " actions";
        Subsidise();
        RollOnce();
    }
}

} // namespace

} // namespace kelmora
