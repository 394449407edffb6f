/*
 * Plays a new game by taps from the splash screen to the closing text, across a restart, and
 * checks the result in the player's record. TakeTurn opens the landmarks, passes time or rolls,
 * and then PlayOnUntilRoll hands one screen after another to Respond until the roll button is
 * back. Respond also keeps the flag that ends the last area, so the test body, the turns and the
 * answers meet in that flag and in the record.
 */
#include "engine/time/time.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "tests/app/whole_game_test.hpp"

namespace kelmora {

namespace {

/// A player who knows every answer, and buys each landmark as soon as the coins reach.
class PlaythroughTest : public WholeGameTest {
protected:
    // Area ids count from 0, so 3 is the fourth city.
    static constexpr int LAST_AREA = 3;

    /// A whole game played as it is meant to be logs no error line.
    PlaythroughTest() { Logged.FailOnErrorsBut({}); }

    void Respond(const Sight& sight) override {
        // One sighting is kept for good, as the text may be gone by the next look.
        HasSeenTheEnd = HasSeenTheEnd || (sight.HasText("All Done!"));
        if (sight.HasButton("Option0") || (sight.HasPopup("ImageSeekr") && sight.HasButton("Photo"))) {
            AnswerQuiz(true);
            Game().WaitToSee([](const Sight& seen) { return seen.HasButton("TapToContinue"); });
            Game().TapButton("TapToContinue");
        } else if (sight.Popups.empty() && sight.HasButton("LandmarkCard")) {
            // After a purchase the next look comes back here, so cards are bought one after
            // another until the coins no longer reach, and then the screen is closed.
            CanBuy() ? TapNextCard() : Game().TapButton("CloseButton");
        } else {
            // The base class taps a button by chance, so whatever could lead away from the game's
            // path has to be removed first.
            WholeGameTest::Respond(WithoutDetours(sight));
        }
    }

    /// The board's own tiles and widgets lead nowhere, and the contest is played to its end.
    static Sight WithoutDetours(Sight sight) {
        std::erase_if(sight.Buttons, [&](const SeenButton& button) {
            const bool isOnBoard =
                button.Name.ends_with("Tile") || button.Name.ends_with("Widget") || button.Name.starts_with("Info");
            return isOnBoard || (sight.HasPopup("DurovodIzavo") && button.Name == "CloseButton");
        });
        return sight;
    }

    /// The next card stands out above the others.
    void TapNextCard() {
        Game().Wait(1.2);
        std::vector<SeenButton> cards = Game().Look().Buttons;
        std::erase_if(cards, [](const SeenButton& button) { return button.Name != "LandmarkCard"; });
        // Taking the minimum of an empty range is undefined. With no card in sight nothing is
        // tapped, and the next look decides again.
        if (!cards.empty()) {
            Game().Tap(std::ranges::min(cards, {}, [](const SeenButton& card) { return card.Position.y; }).Position);
        }
    }

    static bool CanBuy() {
        const auto unbought = Services::Get<IUpgradeService>()->GetAvailableUpgrades();
        // A price equal to the coins is enough. With nothing left to buy the answer is no, and the
        // turn goes on to the tickets.
        return !unbought.empty() && unbought.front()->Cost <= Coins();
    }

    void TakeTurn() {
        if (CanBuy()) {
            Game().TapButton("ExploreButton");
        } else if (Record()->Value(StatsType::Tickets) == 0) {
            Game().SetFocus(false);
            // The clock jumps 13 hours while the game is out of focus, so it meets the new time on
            // its return. No roll is counted for this turn.
            Time::SetUtc(Time::UtcNow() + std::chrono::hours(13));
            Game().SetFocus(true);
        } else {
            Game().TapButton("RollButton");
            ++Rolls;
        }
        Game().Wait(1);
        PlayOnUntilRoll();
    }

    /// Joins the weekly race, looks at the standings and closes them.
    void VisitTheRace() {
        for (const std::string_view button : {"GlobetrotterWidget", "Join the race!", "CloseButton"}) {
            Game().WaitToSee([&](const Sight& sight) { return sight.HasButton(button); });
            Game().Wait(1);
            Game().TapButton(button);
        }
        Game().Wait(1);
        PlayOnUntilRoll();
    }

    void Start() {
        Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; });
        WatchPopups();
        PlayOnUntilRoll();
    }

    int Rolls = 0;
    bool HasSeenTheEnd = false;
};

TEST_F(PlaythroughTest, ANewGameIsPlayedByTapsThroughAllFourCities) {
    constexpr int MOST_ROLLS = 600;
    Start();
    for (int area = 0; area <= LAST_AREA; ++area) {
        // In areas 0 to 2 the change of id ends the loop. The last area has no successor to wait
        // for, so there the closing text does.
        while (Record()->AreaInfo.Id == area && !HasSeenTheEnd) {
            ASSERT_LT(Rolls, MOST_ROLLS);
            TakeTurn();
        }
        std::cout << fmt::format("Area {} was finished after {} rolls in all.\n", area, Rolls);
        if (area == 0) {
            VisitTheRace();
        }
        if (area == 1) {
            const int coins = Coins();
            // Area 2 and the coins must come back from what was saved, since the restarted game
            // has nothing else to take them from.
            StopGame();
            Start();
            ASSERT_EQ(Record()->AreaInfo.Id, 2);
            ASSERT_EQ(Coins(), coins);
        }
    }
    EXPECT_TRUE(HasSeenTheEnd);
    EXPECT_EQ(Record()->Value(StatsType::Xp), 20);
}

} // namespace

} // namespace kelmora
