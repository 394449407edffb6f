/*
 * Follows the player's record through loading, mending, updating, saving and the exchange with the
 * backend. Most tests put a text in the record file, install progression so that it is read, and
 * then compare the live record with the file. The clock is set by hand where saving depends on the
 * time between updates, and the collected log tells which way a load or save went. The level table
 * and the ticket timer are checked on their own, by their edge values.
 */
#include "platform/settings/settings_store.hpp"
#include "player/progression/impl/progression_service.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/progression/ticket_generation_system.hpp"
#include "tests/player/player_test.hpp"

#include <sys/resource.h>

#include <csignal>

namespace kelmora {

namespace {

using enum StatsType;

constexpr const char* RECORD_FILE = "kelmora_progression.json";
// Compared character by character, so the order of fields matters too. A stat that is present with
// the value zero is written as an empty object.
constexpr const char* NEW_RECORD =
    R"({"Stats":{"Coins":{},"Xp":{},"Level":{"Value":1},"Tickets":{"Value":25},"MaxTickets":{"Value":25},)"
    R"("TicketsTimerStarted":{},"MaxMultiplier":{"Value":1},"CurrentTileIndex":{},"BackwardTurns":{},)"
    R"("TouristClashAmount":{"Value":50000}},"UserId":"u1","AreaInfo":{"UnlockedUpgrades":[],"CompletedAreas":[],)"
    R"("TileBonuses":[],"LocationMiniGameProgress":{}},"MissionInfo":{"Active":[]},"Version":"2.0.0"})";

class ProgressionTest : public PlayerTest {
protected:
    // The file has to be in place before progression is installed, because installing reads it and
    // may at once write a new or mended record over it.
    void StartOn(std::string_view fileText) {
        RestartEngine();
        Files::Replace(DataFile(RECORD_FILE), fileText);
        InstallProgression();
    }
};

TEST(UserProgressionTest, DeltasCountOnlyTheChangesOfAStatThatIsPresent) {
    UserProgression record;
    // SetIfPositive changes a stat that exists but does not create one, so MaxTickets stays
    // absent.
    record.SetIfPositive(MaxTickets, 30);
    EXPECT_EQ(record.Get(MaxTickets), nullptr);
    // The update that creates a stat sets its value without a delta, hence a plain "500". From
    // there to 1500 the delta grows to 1000, and the zero given to SetIfPositive changes neither
    // number.
    record.Update(Coins, 500);
    EXPECT_EQ(record.Get(Coins)->ToString(), "500");
    record.Update(Coins, 1000);
    record.Set(Coins, 1500);
    record.SetIfPositive(Coins, 0);
    EXPECT_EQ(record.Get(Coins)->ToString(), "1500 (1000)");
    // The value ends on the largest int without overflowing, and ResetDeltas clears the delta
    // while leaving the value alone.
    record.Update(Coins, INT_MAX);
    record.ResetDeltas();
    EXPECT_EQ(record.ToString(), "Progression Stats:\nCoins: Value = 2147483647, Delta = 0\n");
}

TEST_F(ProgressionTest, ANewRecordIsSavedAtOnceAndAFullOneSurvivesARestartUnchanged) {
    InstallProgression();
    EXPECT_EQ(DataText(RECORD_FILE), NEW_RECORD);

    // Stats left out here, such as Xp and Tickets, must not be added on loading, and the negative
    // delta must survive. The values present are within their ranges, so mending has nothing to
    // change.
    const std::string full =
        R"({"Stats":{"Streak":{"Value":2,"Delta":-1},"Coins":{"Value":7},"Level":{"Value":3},"MaxTickets":{"Value":30},)"
        R"("MaxMultiplier":{"Value":2},"TouristClashAmount":{"Value":60000}},"UserId":"other","AreaInfo":{"Id":2,)"
        R"("UnlockedUpgrades":["2_0"],"CompletedAreas":[0,1],"TileBonuses":[{"TileIndex":4,"Reward":{"Type":7,"Amount":2},)"
        R"("IsPermanent":true,"IsClaimed":true}],"LocationMiniGameProgress":{"CurrentUnlocks":1,"CurrentTileIndex":3,)"
        R"("IsCompleted":true}},"MissionInfo":{"Active":[{"Id":"m","Description":"d","UtcExpirationTime":5,)"
        R"("HasExpired":true,"Claimed":true,"IsActive":true,"IsCompleted":true}]},"Version":"2.0.0"})";
    StartOn(full);
    EXPECT_EQ(DataText(RECORD_FILE), full);
}

// One copy is kept: a later unreadable record takes its place, unless the copy is JSON and the later one is not.
TEST_F(ProgressionTest, AnUnreadableRecordIsKeptBesideTheNewOneInOneCopy) {
    const std::string kept = RECORD_FILE + std::string(".damaged");
    // The cases build on one another, since each finds the copy that the one before it left. Their
    // order must stay as it is.
    struct Case {
        std::string Record;
        std::string Kept;
        std::string Logged;
    };
    const std::string cutShort = R"({"Stats":{"Coins":{"Val)";
    const std::string unknownStat = R"({"Stats":{"Gems":{}},"AreaInfo":{"Id":2}})";
    const std::string wrongType = R"({"AreaInfo":{"Id":[]}})";
    // The cut-off text is not JSON, so the record with the unknown stat replaces it. The garbage
    // is not JSON either and must not push out that copy. The record with the wrong type is JSON
    // again and does replace it.
    const Case cases[] = {
        {cutShort, cutShort, "is kept as kelmora_progression.json.damaged.$"},
        {unknownStat, unknownStat, "unknown value .Gems.*kept as .*, in place of the one kept before"},
        {"\x01\xFF garbage", unknownStat, "not kept, as kelmora_progression.json.damaged, kept before, holds more"},
        {wrongType, wrongType, "in place of the one kept before"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Record);
        Logged.Clear();
        StartOn(test.Record);
        EXPECT_EQ(DataText(RECORD_FILE), NEW_RECORD);
        EXPECT_EQ(DataText(kept), test.Kept);
        EXPECT_EQ(Logged.Count("The record can't be read"), 1);
        EXPECT_THAT(Logged.Lines(), testing::Contains(testing::ContainsRegex(test.Logged)));
    }
    // An empty file and a null hold nothing worth keeping: a new record is written and the copy
    // from the last case stays.
    for (const char* nothing : {"", "null"}) {
        StartOn(nothing);
        EXPECT_EQ(DataText(RECORD_FILE), NEW_RECORD);
        EXPECT_EQ(DataText(kept), wrongType);
    }
    // The log was last cleared at the start of the fourth case, so the two messages come from the
    // empty file and the null.
    EXPECT_EQ(Logged.Count("Failed to deserialize user progression."), 2);
    EXPECT_THAT(Files::List(Files::PersistentDataFolder()),
                testing::UnorderedElementsAre(DataFile(RECORD_FILE), DataFile(kept)));

    // Where no copy can be kept, the unreadable record stays as it is, through every save of the run.
    std::filesystem::remove(DataFile(kept));
    // Creates a file below the copy's name, which makes that name a folder with content, so no
    // copy can be put there.
    Files::Replace(DataFile(kept) / "in the way", "");
    StartOn(cutShort);
    // Six seconds are enough for an update to save, and quitting is another occasion to save.
    // Neither may touch the record.
    SetClock(START_UNIX_SECONDS + 6);
    SetStat(Coins, 3);
    Services::OnApplicationQuit();
    EXPECT_EQ(DataText(RECORD_FILE), cutShort);
    EXPECT_TRUE(Logged.Has("nothing is saved over it in this run"));
}

TEST_F(ProgressionTest, ValuesThatNoGameReachesAreMendedAsTheRecordIsRead) {
    struct Case {
        std::string Stats;
        std::vector<std::pair<StatsType, int>> Expected;
        /// What the one warning names.
        std::string Logged;
    };
    // One reading of the clock serves both input and expectation: a timer started at now + 3600,
    // an hour ahead, is pulled back to now.
    const int now = UnixTime::Seconds();
    // The lower ends differ: most stats go up to 0, but Level and MaxMultiplier to 1, MaxTickets
    // to 25 and TouristClashAmount to 50000. Onboarding also has an upper end, so 7 becomes 1, and
    // a missing Level is added as 1. The long Coins number is 2^64 + 1, which would wrap round to
    // 1; it has to become INT_MAX instead.
    const std::vector<Case> cases = {
        {R"("Coins":{"Value":-1200},"Xp":{"Value":-8},"Level":{"Value":-8},"Tickets":{"Value":-11},)"
         R"("MaxTickets":{"Value":-32},"TicketsTimerStarted":{"Value":-5},"MaxMultiplier":{"Value":-3},)"
         R"("CurrentTileIndex":{"Value":-12},"TouristClashAmount":{"Value":-50000},"BackwardTurns":{"Value":-2},)"
         R"("Streak":{"Value":-2},"Onboarding":{"Value":-1},"OnboardingRoll":{"Value":-3})",
         {{Coins, 0},
          {Xp, 0},
          {Level, 1},
          {Tickets, 0},
          {MaxTickets, 25},
          {TicketsTimerStarted, 0},
          {MaxMultiplier, 1},
          {CurrentTileIndex, 0},
          {TouristClashAmount, 50000},
          {BackwardTurns, 0},
          {Streak, 0},
          {Onboarding, 0},
          {OnboardingRoll, 0}},
         "Coins -1200 → 0, Xp -8 → 0, Level -8 → 1, Tickets -11 → 0, MaxTickets -32 → 25"},
        {R"("Tickets":{"Value":3},"MaxTickets":{},"Onboarding":{"Value":7})",
         {{Tickets, 3}, {MaxTickets, 25}, {Onboarding, 1}, {Level, 1}},
         "Level \\(absent\\) 0 → 1, MaxTickets 0 → 25.*Onboarding 7 → 1"},
        // A number beyond what the field holds is its nearest end, and then mended as any other.
        {R"("Coins":{"Value":18446744073709551617},"Xp":{"Value":1e308,"Delta":-1e308},"Level":{"Value":-1e308},)"
         R"("Tickets":{"Value":3},"Onboarding":{"Value":1e308})",
         {{Coins, INT_MAX}, {Xp, INT_MAX}, {Level, 1}, {Tickets, 3}, {Onboarding, 1}},
         "Level -2147483648 → 1.*Onboarding 2147483647 → 1"},
        {fmt::format(R"("Tickets":{{"Value":3}},"TicketsTimerStarted":{{"Value":{}}})", now + 3600),
         {{Tickets, 3}, {TicketsTimerStarted, now}},
         fmt::format("TicketsTimerStarted {} → {}", now + 3600, now)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Stats);
        Logged.Clear();
        // Every case ends in the same tail, whose negative mini-game numbers and pending level-ups
        // must all become 0 whatever the stats are.
        StartOn(R"({"Stats":{)" + test.Stats +
                R"(},"AreaInfo":{"LocationMiniGameProgress":{"CurrentUnlocks":-2,"CurrentTileIndex":-3}},)"
                R"("PendingLevelUps":2})");
        // Checking the file as well as the live record shows that mended values are written back
        // during loading, without waiting for an update.
        for (const auto& record : {Record(), SavedRecord()}) {
            for (const auto [type, value] : test.Expected) {
                EXPECT_EQ(record.Value(type), value) << EnumName(type);
            }
            EXPECT_EQ(record.AreaInfo.LocationMiniGameProgress.CurrentUnlocks, 0);
            EXPECT_EQ(record.AreaInfo.LocationMiniGameProgress.CurrentTileIndex, 0);
        }
        EXPECT_EQ(Record().PendingLevelUps, 0);
        // All mended values of a record share one warning, however many there are.
        EXPECT_EQ(Logged.Count("what no game reaches"), 1);
        EXPECT_THAT(Logged.Lines(), testing::Contains(testing::ContainsRegex(test.Logged)));
    }
    // A played record is left as it is, and nothing is logged.
    Logged.Clear();
    StartOn(NEW_RECORD);
    EXPECT_EQ(DataText(RECORD_FILE), NEW_RECORD);
    EXPECT_FALSE(Logged.Has("what no game reaches"));
}

TEST_F(ProgressionTest, QuittingBeforeTheRecordIsLoadedLeavesItsFileAlone) {
    Files::Replace(DataFile(RECORD_FILE), "precious");
    // Installing the module does not load the record yet. A save at this point would replace a
    // file that nobody has read, so quitting may only leave the mark in the settings that forces a
    // sync.
    ProgressionModuleInstaller::Install();
    Services::OnApplicationQuit();
    EXPECT_EQ(DataText(RECORD_FILE), "precious");
    EXPECT_EQ(Settings().GetInt("ForceSyncProgression"), 1);
}

TEST_F(ProgressionTest, AnUpdateReportsWhatChangedAlsoFromWithinAListener) {
    InstallProgression();
    int reports = 0;
    Progression()->StatsChanged.Add(&Listener, [&] { ++reports; });
    // Coins was zero already, yet the first update reports all ten stats of the new record. Later
    // updates report only what differs.
    SetStat(Coins, 0);
    EXPECT_EQ(reports, 10);

    Progression()->Updated.Add(&Listener, [&] { Heard += "updated "; });
    // The listener starts a second update while the first is still reporting, to check that the
    // outer pass carries on correctly afterwards.
    Progression()->StatsChanged.Add(&Listener, [&](StatsChangeInfo info) {
        Heard += fmt::format("{}={} ", info.Type, info.Value);
        if (info.Type == Xp) {
            SetStat(Streak, 1);
        }
    });
    // Set changes the record silently; the new value is reported with the next update.
    Record().Set(Tickets, 24);
    SetStat(Xp, 3);
    // The inner update reports Streak and finishes with its own "updated" before the outer one
    // goes on to Tickets. Tickets is reported once, although it had already changed when the inner
    // update ran.
    EXPECT_EQ(Heard, "Xp=3 Streak=1 updated Tickets=24 updated ");
    EXPECT_TRUE(Logged.Has("Cache updated: Xp=3, Level=1, Tickets=24 (-1), MaxTickets=25"));
}

TEST_F(ProgressionTest, OnlyAnUpdateAfterAPauseOfSixSecondsSaves) {
    InstallProgression();
    int64_t now = START_UNIX_SECONDS;
    // The pause runs from the previous update, not from the last save. Coins 2 is saved after 6
    // seconds; 3 and 4 follow at 4 seconds each and are not saved, although 8 seconds have then
    // passed since the save. Coins 5, after another 6, is.
    for (int coins = 0; const auto [pause, saved] : {std::pair{5, 0}, {6, 2}, {4, 2}, {4, 2}, {6, 5}}) {
        SetClock(now += pause);
        SetStat(Coins, ++coins);
        EXPECT_EQ(SavedRecord().Value(Coins), saved);
    }
}

TEST_F(ProgressionTest, AFullDiskKeepsTheLastGoodRecordAndTheGameGoesOn) {
    InstallProgression();
    SetClock(START_UNIX_SECONDS + 6);
    SetStat(Coins, 1);
    const std::string good = DataText(RECORD_FILE);

    // A limit on the size of files stands in for a full disk: writes beyond it fail as a full disk's do.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Unless ignored, SIGXFSZ would end the process at the first write beyond the limit. Only the
    // soft limit is lowered, to 4 bytes: a process without privileges could not raise a lowered
    // hard limit again.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    SetClock(START_UNIX_SECONDS + 12);
    EXPECT_NO_THROW(SetStat(Coins, 2));
    // Restored before any expectation is checked, so that the later save and the tests after this
    // one can write again.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(DataText(RECORD_FILE), good);
    EXPECT_TRUE(Logged.Has("Cannot write"));
    // The failed save loses nothing in memory: the live record holds 2 while the file still holds
    // 1, and the next save that falls due writes 3.
    EXPECT_EQ(Services::Get<IProgressionService>()->Get()->Value(Coins), 2);
    SetClock(START_UNIX_SECONDS + 18);
    SetStat(Coins, 3);
    EXPECT_EQ(SavedRecord().Value(Coins), 3);
}

TEST_F(ProgressionTest, TheLevelTableFitsTheJourneyAndAnswersAtItsEdges) {
    InstallProgression();
    const auto levels = Services::Get<PlayerLevelRegistry>();
    for (int place = 0; const auto& row : levels->Table) {
        EXPECT_EQ(row->Level, ++place);
        // A level begins exactly at its row's Xp, so the threshold itself already belongs to the
        // new level.
        EXPECT_EQ(levels->GetLevel(static_cast<float>(row->Xp)), place);
        ASSERT_TRUE(row->Rewards);
        // The first level is where everyone starts, and it is the one row whose rewards have no
        // coins.
        EXPECT_EQ(row->Rewards->BaseCoins() > 0, place > 1);
    }
    EXPECT_EQ(levels->GetNext(20), nullptr);
    EXPECT_EQ(levels->GetPrevious(0), nullptr);
    EXPECT_EQ(levels->GetPrevious(2)->Level, 1);
    // Beyond the edges GetNext and GetPrevious answer null, but GetCurrent falls back to the last
    // row, even for a negative argument.
    EXPECT_EQ(levels->GetCurrent(-1), levels->Table.back());
    for (const auto [xp, progress] : {std::pair{0, 0.0f}, {3, 0.5f}, {20, 1.0f}}) {
        SetStat(Xp, xp);
        EXPECT_EQ(Progression()->GetLevelProgress(), progress);
    }
}

TEST_F(ProgressionTest, TicketsComeBackByWholePeriods) {
    // An empty StartedAgo becomes the start time 0, which means that no timer is running.
    struct Case {
        int Current;
        std::optional<int> StartedAgo;
        int Expected;
        int TimeLeft;
    };
    // With 5 tickets per 1800 seconds, 4000 seconds hold two whole periods: 10 + 10 = 20, and the
    // 400 seconds left over count toward the next, leaving 1400. Two periods on top of 20 stop at
    // the maximum of 25. A stock of 30, above the maximum, is not cut down. A start 30 seconds
    // ahead just makes the wait longer, 1830.
    const std::vector<Case> cases = {{10, 4000, 20, 1400}, {20, 3600, 25, 0},  {10, 1799, 10, 1},  {10, 1800, 15, 1800},
                                     {30, 100, 30, 0},     {10, {}, 10, 1800}, {10, -30, 10, 1830}};
    for (const Case& test : cases) {
        TicketGenerationSystem system;
        system.Initialize({test.Current, 25, 5, 1800, test.StartedAgo ? UnixTime::Seconds() - *test.StartedAgo : 0});
        system.Tick();
        EXPECT_EQ(system.State.Current, test.Expected);
        EXPECT_EQ(system.State.TimeLeft(), test.TimeLeft);
        // The timer is stopped exactly when the tickets are at or above their maximum.
        EXPECT_EQ(system.State.LastGenerationTimestamp == 0, system.State.IsAtMax());
    }
}

TEST_F(PlayerGameTest, TheRecordGoesToTheBackendAndComesBack) {
    Start();
    const auto helper = std::make_shared<ProgressionSyncHelper>();
    // The backend knows no user before the first upload.
    EXPECT_EQ(Await(helper->SyncFromServer()).Message, "User not found");

    // The mark makes a sync due at once. Sending the stats clears it, and after that time alone
    // decides: 31 seconds later a sync is due again.
    ProgressionSyncHelper::SetForceSyncToServer(true);
    EXPECT_TRUE(helper->ShouldSyncStatsToServer());
    Record().AreaInfo.UnlockedUpgrades = {"0_0"};
    Record().Set(Streak, 4);
    SetStat(Coins, 900);
    Await(helper->SyncToServer(Progression()->Get()));
    EXPECT_EQ(Await(helper->SyncStatsToServer(Record())).Content[Coins], 900);
    EXPECT_FALSE(helper->ShouldSyncStatsToServer());
    SetClock(UnixTime::Seconds() + 31);
    EXPECT_TRUE(helper->ShouldSyncStatsToServer());

    // The local record is changed only after the upload, so the values found below must have come
    // back from the backend.
    Record().AreaInfo = {};
    SetStat(Coins, 1);
    Await(Progression()->SyncFromServer());
    EXPECT_EQ(*Record().Get(Coins), ProgressionStats(900));
    EXPECT_EQ(Stat(Streak), 4);
    EXPECT_EQ(Record().AreaInfo.UnlockedUpgrades.size(), 1);
    // The test sets no mission itself; this one is supplied by the backend.
    EXPECT_EQ(Record().MissionInfo.Active.at(0)->Id, "daily_1");
}

} // namespace

} // namespace kelmora
