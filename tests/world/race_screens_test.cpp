/*
 * Plays the weekly race through its screens: the widget on the board, the popup for joining, the
 * standings and the result. Some tests tap their way from the widget and move the clock or restart
 * the game, so they cover saved state and payment as well. Others use ShowStandings and ShowResult
 * to put made-up data straight into a popup, which allows group sizes and places that are hard to
 * reach by playing.
 */
#include "engine/scene/scenes.hpp"
#include "engine/time/calendar.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "frame/time/unix_time.hpp"
#include "tests/world/world_screens_test.hpp"
#include "world/globetrotter/globetrotter_contexts.hpp"
#include "world/globetrotter/globetrotter_service.hpp"

namespace kelmora {
namespace {

class RaceScreensTest : public WorldScreensTest {
protected:
    // Places count from zero, and points fall by 1000 per place: of 20 members, place 0 has 20000
    // and place 19 has 1000. Members are added from last to first, so the popup does not receive
    // them in order of rank.
    static void ShowStandings(int members, int ownPlace) {
        const auto race = std::make_shared<IxCoExplorerEvent>();
        race->IsStartedByUser = true;
        race->EndTime = UnixTime::HoursInSecondsFromNow(5);
        for (int place = members - 1; place >= 0; --place) {
            IxCoExplorerEventMember& member = race->Progress.emplace_back();
            member.IsSelf = place == ownPlace;
            member.ScreenName = member.IsSelf ? "You" : fmt::format("Rival {}.", place);
            member.TravelPoints = (members - place) * 1000;
        }
        const auto& prizes = Services::Get<IGlobetrotterService>()->GetRewards();
        Popups()->Show(std::make_shared<GlobetrotterPopupContext>(race, prizes), false);
    }

    // The place counts from zero, but the row gets place + 1: 2 becomes 3 in the row, and -1, no
    // place, becomes 0.
    static void ShowResult(const std::string& name, int place, const std::shared_ptr<RewardBundle>& prize) {
        const PlayerScore score{.ScreenName = name, .Result = 4200};
        const auto row = std::make_shared<ScoreRowContext>(&score, EventResultType::GlobetrotterEvent, place + 1);
        Popups()->Show(std::make_shared<GlobetrotterFinishedPopupContext>(row, prize, place), false);
    }

    void TapAnywhere() { Game().Tap({100, 700}); }

    /// The picture of the player's place on the board's race widget.
    static std::string Badge() {
        // Inactive nodes are included so that a hidden widget is still found. A hidden picture, or
        // one without a sprite, reads as "none".
        const Ref<Image> place =
            Scenes::Find("GlobetrotterWidget", Inactive::Include)->Find("Body/Place")->Get<Image>();
        return place->GetNode().ActiveInHierarchy() && place->GetSprite() ? place->GetSprite()->Key() : "none";
    }
};

TEST_F(RaceScreensTest, TheWidgetLeadsThroughAWeekAndTheWinIsPaidOnce) {
    Tap("GlobetrotterWidget");
    Tap("Join the race!");
    Game().Wait(1);
    EXPECT_TRUE(Game().Look().HasText("200K"));
    Tap("CloseButton");

    constexpr int FORTUNE = 9'000'000;
    SetCoins(FORTUNE);
    Tap("GlobetrotterWidget");
    Game().Wait(1);
    EXPECT_FALSE(Game().Look().HasButton("Join the race!"));
    EXPECT_TRUE(Game().Look().HasText("You"));

    Launch.FirstScene = Options().FirstScene;
    RestartGame(UnixTime::DaysInSeconds(7));
    EXPECT_TRUE(Game().WaitToSee([](const Sight& sight) { return sight.HasText("Tap to claim"); }).HasText("Amazing!"));
    TapAnywhere();
    Game().Wait(3);
    EXPECT_EQ(Coins(), FORTUNE + 200'000);

    // Started once more without time passing, the game offers a new race and the coins stay the
    // same, so the prize is not paid twice.
    RestartGame();
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("Join the race!"); });
    EXPECT_EQ(Coins(), FORTUNE + 200'000);
}

TEST_F(RaceScreensTest, TheWidgetShowsThePlaceOnceTheStandingsCloseAndTheEndWhenItComes) {
    Tap("GlobetrotterWidget");
    Tap("Join the race!");
    Game().Wait(1);
    Tap("CloseButton");
    SetCoins(9'000'000);
    Tap("GlobetrotterWidget");
    Game().Wait(1);
    // The coins already put the player first, but the badge may change only after the standings
    // are closed.
    EXPECT_NE(Badge(), "race/badges/01");
    Tap("CloseButton");
    Game().Wait(1);
    EXPECT_EQ(Badge(), "race/badges/01");

    // The race of the week that began on Monday the 6th ends at midnight on Sunday.
    constexpr int64_t RACE_END = START_UNIX_SECONDS + UnixTime::DaysInSeconds(6) + UnixTime::HoursInSeconds(12);
    // Two seconds before the end, so the wait of twelve seconds crosses it while the board is
    // showing.
    Time::SetUtc(FromUnixSeconds(RACE_END - 2));
    Game().Wait(12);
    const Sight sight = Game().Look();
    EXPECT_TRUE(sight.HasText("Finished"));
    EXPECT_FALSE(sight.HasText("00h00m"));
}

TEST_F(RaceScreensTest, TheLeaderboardShowsThePlayerInAGroupOfAnySize) {
    // Covers the last place in groups of 20, 6, 5, 4 and 2, and places in the middle and near the
    // top of a full group.
    for (const auto& [members, ownPlace] : {std::pair{20, 19}, {20, 10}, {20, 3}, {6, 5}, {5, 4}, {4, 3}, {2, 1}}) {
        SCOPED_TRACE(fmt::format("place {} of {}", ownPlace, members));
        ShowStandings(members, ownPlace);
        Game().Wait(1.5);
        const Sight sight = Game().Look();
        EXPECT_EQ(std::ranges::count(sight.Texts, "You"), 1);
        EXPECT_FALSE(sight.HasText(fmt::format("Rival {}.", members)));
        EXPECT_TRUE(sight.HasText("200K"));
        Game().TapButton("CloseButton");
    }
}

TEST_F(RaceScreensTest, EachResultShowsNothingOfTheOneBefore) {
    const auto prize = RewardBundle::Create({.Coins = 50'000, .Tickets = 50});
    // The result with a prize comes between two without, so texts left over in either direction
    // would be noticed.
    for (const int place : {3, 2, -1}) {
        const bool isWin = place == 2;
        ShowResult(fmt::format("Runner {}", place), place, isWin ? prize : nullptr);
        Game().Wait(2);
        // This tap does not close the popup: its texts are read afterwards, and the second tap
        // closes it.
        TapAnywhere();
        Game().Wait(1.5);

        const Sight sight = Game().Look();
        const auto isRow = [](const std::string& text) { return text.starts_with("Runner"); };
        EXPECT_EQ(std::ranges::count_if(sight.Texts, isRow), 1);
        EXPECT_EQ(sight.HasText("50K"), isWin);
        EXPECT_EQ(sight.HasText("Tap to claim"), isWin);
        EXPECT_EQ(sight.HasText("No prize this time"), !isWin);
        EXPECT_EQ(sight.HasText("Back"), !isWin);
        TapAnywhere();
        Game().RunFrames(2);
        EXPECT_FALSE(Popups()->IsAnyPopupActive());
    }
}

} // namespace
} // namespace kelmora
