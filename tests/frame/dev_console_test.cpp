/*
 * Plays the game through its developer panel: a test presses a button by its label and then looks
 * at the player's record, the services or the texts on screen. The shared helper finds the button,
 * whatever state the panel was left in. A second fixture runs the same panel against a server that
 * answers with errors.
 */
#include "backend/api/vantoro_api.hpp"
#include "board/roll/roll_service.hpp"
#include "engine/files/files.hpp"
#include "frame/services/services.hpp"
#include "player/goals/goal_service.hpp"
#include "player/missions/daily_mission_service.hpp"
#include "tests/support/scripted_server.hpp"
#include "tests/support/turn_test.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

namespace {

class DevConsoleTest : public TurnTest {
protected:
    /// Opens the panel if need be, and scrolls down until the button is in reach.
    void Choose(std::string_view label) {
        constexpr int MOST_SCROLLS = 12;
        // The search below scrolls in one direction, so a panel left open by an earlier choice is
        // closed first and then opened afresh.
        if (Game().Look().HasText("Debug")) {
            Game().Press(Key::F12);
        }
        Game().Press(Key::F12);
        Game().RunFrames(2);
        // The number of scrolls is limited so that a missing label cannot keep the test here for
        // ever. The tap is tried in any case.
        for (int scroll = 0; scroll < MOST_SCROLLS && !Game().Look().HasButton(label); ++scroll) {
            Game().Drag({6, 800}, {6, 450}, 1);
            Game().Wait(1);
        }
        Game().TapButton(label, 1);
    }
};

TEST_F(DevConsoleTest, CoinsAndTicketsChangeButNeverFallBelowZero) {
    StartOnBoard();
    Choose("+10K");
    EXPECT_EQ(Coins(), 10'000);
    // Takes far more than the 10,000 coins there are, so the result has to stop at 0.
    Choose("-1M");
    EXPECT_EQ(Coins(), 0);
    Choose("Set to 1");
    EXPECT_EQ(Record()->Value(StatsType::Tickets), 1);
    Choose("Fill");
    EXPECT_EQ(Record()->Value(StatsType::Tickets), Record()->Value(StatsType::MaxTickets));
}

TEST_F(DevConsoleTest, ATeleportRunsItsTilesEvent) {
    StartOnBoard();
    Choose("Flags");
    WaitForPopup("QuizEvent");
    EXPECT_THAT(Stops, testing::ElementsAre(IndexOf(TileType::Flags)));
}

TEST_F(DevConsoleTest, CompletingTheOnboardingBringsFairRollsBack) {
    Launch.FirstScene = "Board";
    WaitForPopup("OnboardingWelcomeMessage");
    Choose("Complete Onboarding");
    std::set<int> rolls;
    // If the ten values are equally likely, a given one is missing from 150 rolls with a chance of
    // 0.9 to the power of 150, about one in seven million.
    for (int attempt = 0; attempt < 150; ++attempt) {
        rolls.insert(Services::Get<IRollService>()->GetRoll());
    }
    EXPECT_THAT(rolls, testing::SizeIs(10));
}

TEST_F(DevConsoleTest, OnlyAnAreaThatExistsIsSwitchedTo) {
    StartOnBoard();
    // Area 2 comes first, so that the two ids without an area can be seen to leave it in place.
    for (const auto& [typed, area] : {std::pair{"2", 2}, {"9", 2}, {"-1", 2}}) {
        Choose("New Area ID");
        // Two deletions from the end empty the field, as no entry here is longer than the two
        // characters of -1.
        Game().Press(Key::End);
        Game().Press(Key::Backspace);
        Game().Press(Key::Backspace);
        Game().Type(typed);
        Game().Press(Key::Enter);
        Choose("Set Area to New ID");
        Game().Wait(1);
        EXPECT_EQ(Record()->AreaInfo.Id, area) << typed;
    }
}

TEST_F(DevConsoleTest, TypingReplacesTheShownNumberAndTextThatIsNoWholeNumberSetsNothing) {
    StartOnBoard();
    const auto typeTickets = [this](std::string_view typed) {
        Choose("Tickets Manual Input");
        // Empties the whole field in one press. Without it the empty entry below would leave the
        // earlier text standing and test nothing.
        Game().Press(Key::Backspace);
        Game().Type(std::string(typed));
        Game().Press(Key::Enter);
        Choose("Set Manual Tickets");
    };
    // Types without deleting first, to show that the new text replaces the number on display. The
    // manual input also accepts a negative number, which the coin buttons do not reach.
    Choose("Tickets Manual Input");
    Game().Type("-5");
    Game().Press(Key::Enter);
    Choose("Set Manual Tickets");
    EXPECT_EQ(Record()->Value(StatsType::Tickets), -5);
    EXPECT_FALSE(Game().Look().HasText("no whole number"));

    // The last entry consists of digits alone but is too large for a 32-bit integer.
    for (const char* typed : {"0-5", "1.5", "", "99999999999"}) {
        typeTickets(typed);
        EXPECT_EQ(Record()->Value(StatsType::Tickets), -5) << typed;
        EXPECT_TRUE(Game().Look().HasText("Tickets Manual Input holds no whole number, so nothing changed.")) << typed;
    }
    typeTickets("12");
    EXPECT_EQ(Record()->Value(StatsType::Tickets), 12);
}

TEST_F(DevConsoleTest, BoardOptionsDoNothingWithoutABoard) {
    Launch.FirstScene = "Test";
    Game().Wait(1);
    for (const char* label : {"Reward Multiplier: Every Tile", "Chance", "Toggle Friend Coin"}) {
        Choose(label);
    }
    EXPECT_THAT(Record()->AreaInfo.TileBonuses, testing::IsEmpty());
}

TEST_F(DevConsoleTest, TheMissionCompletesAndTheTokenStaysSecret) {
    StartOnBoard();
    Choose("Complete Current Mission");
    Game().WaitUntil([] { return Services::Get<IDailyMissionService>()->GetCurrentMission()->IsCompleted; });
    Choose("Log DLC Manifest");
    // Waits for the manifest's text to be on screen before the token is looked for, since its
    // absence from an empty log would prove nothing.
    EXPECT_TRUE(Game().Look().HasText("Held"));
    EXPECT_FALSE(Game().Look().HasText(Services::Get<IVantoroApi>()->GetToken()));
}

TEST_F(DevConsoleTest, OnlyTheChosenKindOfGoalIsCompleted) {
    StartOnBoard();
    // The button steps through the kinds of goal, and the fourth press arrives at
    // TravelsCompleted.
    for (int press = 0; press < 4; ++press) {
        Choose("Goal to Set");
    }
    Choose("Complete Selected Goal");
    const auto mission = Services::Get<IDailyMissionService>()->GetCurrentMission();
    const Task<GoalProgressions> reading = Services::Get<IGoalService>()->GetGoalProgressByParent(mission->Id);
    Game().WaitUntil([&] { return reading.IsDone(); });
    ASSERT_EQ(reading.Result().size(), 2u);
    for (const auto& goal : reading.Result()) {
        // Compares two truth values, so a goal of another kind that got completed fails the test
        // just as an incomplete chosen one does.
        EXPECT_EQ(goal->IsGoalCompleted(), goal->Goal().Type == GoalType::TravelsCompleted)
            << EnumName(goal->Goal().Type);
    }
    EXPECT_FALSE(mission->IsCompleted);
}

TEST_F(DevConsoleTest, TheWipeGivesANewGameAtTheNextStart) {
    StartOnBoard();
    Choose("+10K");
    Choose("Clear Persistent Data\n(requires restart)");
    // The wipe ends the game by itself, and the restart must wait for that.
    Game().WaitUntil([this] { return Game().HasQuit(); });
    RestartGame();
    WaitForPopup("OnboardingWelcomeMessage");
    EXPECT_EQ(Coins(), 0);
}

class OfflineDevConsoleTest : public DevConsoleTest {
protected:
    void SetUp() override {
        // The answer, the variables and the address have to be in place before the first use of
        // the game, which reads them as it starts.
        Server.Answer("503 Service Unavailable");
        setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
        setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
        Launch.SiteRoot = Server.SiteRoot();
    }

    void TearDown() override {
        // Server belongs to this class and is destroyed before the base fixtures are, so the game
        // is stopped while its server and variables still exist.
        StopGame();
        unsetenv("KELMORA_SIGNING_KEY");
        unsetenv("KELMORA_CLIENT_MAGIC");
    }

    ScriptedServer Server;
};

TEST_F(OfflineDevConsoleTest, AWipeThatTheBackendMissesIsLogged) {
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; }, 300);
    Choose("Clear Persistent Data\n(requires restart)");
    // The game still quits although the backend could not be reached; the two failures are left in
    // the log.
    Game().WaitUntil([this] { return Game().HasQuit(); }, 300);
    EXPECT_TRUE(Logged.Has("The sign-in before the reset failed"));
    EXPECT_TRUE(Logged.Has("The backend did not reset the progression."));
}

} // namespace

} // namespace kelmora
