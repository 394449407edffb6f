/*
 * Tests how coin gains become travel points, how these reach the backend, and how races are
 * stored, chosen and ranked. WeeklyRaceTest runs the services against a scripted server and real
 * files: SetCoins causes the gains, Stored and Pending read what was written, and Standings asks
 * the service what a player would see. WeeklyRaceGameTest runs the whole game instead, on its
 * local backend and across restarts.
 */
#include "engine/scene/scenes.hpp"
#include "frame/time/unix_time.hpp"
#include "tests/support/game_test.hpp"
#include "tests/world/world_test.hpp"
#include "world/co_explorers/co_explorer_module_installer.hpp"
#include "world/co_explorers/co_explorer_service.hpp"
#include "world/globetrotter/globetrotter_module_installer.hpp"
#include "world/globetrotter/globetrotter_service.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr auto RACE = CoExplorerEventType::WeeklyGlobeTrotter;
constexpr int WEEK = UnixTime::DaysInSeconds(7);

class WeeklyRaceTest : public WorldTest {
protected:
    // The test clock starts at noon on a Monday, so twelve hours earlier is the midnight at which
    // the week's race begins.
    static constexpr int MONDAY = START_UNIX_SECONDS - UnixTime::HoursInSeconds(12);

    // The backend refuses requests until a test sets another answer. Coins are set to 100 before
    // the services are installed, so gains count from there: a first SetCoins({130}) earns 30
    // points.
    WeeklyRaceTest() {
        Server.Answer("503 Service Unavailable");
        Record().Set(StatsType::Coins, 100);
        InstallPlayer();
        CoExplorerModuleInstaller::Install();
        GlobetrotterModuleInstaller::Install();
        GlobetrotterModuleInstaller::Initialise();
    }

    static ICoExplorerService& CoExplorers() { return *Services::Get<ICoExplorerService>(); }
    static IGlobetrotterService& Races() { return *Services::Get<IGlobetrotterService>(); }

    /// Ann has 500 points.
    static IxCoExplorerEvent Race(std::string id, int weeksAgo, std::optional<int> ownPoints) {
        // Races of neighbouring weeks adjoin without overlapping: with weeksAgo 1 the race ends
        // one second before MONDAY. The player is always entry 0 here, whatever the points, so
        // tests can read their stored score at Progress[0].
        return {.EventType = RACE,
                .EventId = std::move(id),
                .StartTime = MONDAY - weeksAgo * WEEK,
                .EndTime = MONDAY - weeksAgo * WEEK + WEEK - 1,
                .Progress = {{{.IsSelf = true, .ScreenName = "Me"}, {}, ownPoints},
                             {{.ScreenName = "Ann", .Avatar = "unknown"}, {}, 500}}};
    }

    static IxCoExplorerEvent Started(IxCoExplorerEvent race) {
        race.IsStartedByUser = true;
        return race;
    }

    Files::Path FileOf(const std::string& id) const { return Data("events/globetrotter/" + id + ".json"); }
    void Store(const IxCoExplorerEvent& race) { Files::Replace(FileOf(race.EventId), Json::Write(race)); }
    IxCoExplorerEvent Stored(const std::string& id) const {
        return Json::Read<IxCoExplorerEvent>(Files::ReadText(FileOf(id)).value());
    }
    std::string Pending() const { return Files::ReadText(Data("events/increment-events.json")).value_or(""); }

    void AnswerGroup(const IxCoExplorerEvent& race) {
        Server.Answer("200 OK", Json::Write(IxCoExplorer{.Events = {race}}));
    }

    // Takes totals, not gains. All changes are made before time runs on, so the later ones arrive
    // while the send for the first is still under way.
    void SetCoins(std::initializer_list<int> values) {
        for (const int coins : values) {
            Progression->Change(StatsType::Coins, coins);
        }
        RunFor(1);
    }

    // Gives the members in the order the service ranks them, with -1 for a member without points.
    std::vector<std::string> Standings() {
        std::vector<std::string> rows;
        for (const auto race = Await(Races().GetGlobetrotterEvent()); const auto& member : Require(race).Progress) {
            rows.push_back(fmt::format("{} {}", member.ScreenName, member.TravelPoints.value_or(-1)));
        }
        return rows;
    }
};

TEST_F(WeeklyRaceTest, GainsBecomeTravelPointsAndOverlappingOnesAreAllKept) {
    Store(Race("now", 0, 0));
    Server.Answer("204 No Content");
    Progression->Change(StatsType::Tickets, 900);
    // From 100 the gains are 150, then nothing for the drop to 200, then 60 and 440. The 150 is
    // sent at once, and the other 500 waits in the pending file because that send is still under
    // way.
    SetCoins({250, 200, 260, 700});

    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(Server.LastRequest().Body, R"([{"UtcDate":"2025-01-06","TravelPoints":150}])");
    EXPECT_EQ(Pending(), R"([{"UtcDate":"2025-01-06","TravelPoints":500}])");
    EXPECT_EQ(Stored("now").Progress[0].TravelPoints, 150);
    // The stored race holds only the 150 that was accepted, and the standings add the pending 500
    // to it. The tickets gained above count for nothing.
    EXPECT_THAT(Standings(), ElementsAre("You 650", "Ann 500"));

    // The coin gained on the next day gets an entry of its own, as points are summed per UTC date.
    // The waiting 500 goes out in the same request under its old date.
    Skip(UnixTime::DaysInSeconds(1));
    SetCoins({701});
    EXPECT_EQ(Server.LastRequest().Body,
              R"([{"UtcDate":"2025-01-06","TravelPoints":500},{"UtcDate":"2025-01-07","TravelPoints":1}])");
    EXPECT_EQ(Pending(), "[]");
    EXPECT_THAT(Standings(), ElementsAre("You 651", "Ann 500"));
}

TEST_F(WeeklyRaceTest, PointsThatWereRefusedGoWithTheNextSend) {
    // These 30 points are refused and stay pending, so the next send carries them with the 20
    // gained from 130 to 150.
    SetCoins({130});
    Skip(60);
    Server.Answer("204 No Content");
    SetCoins({150});
    EXPECT_EQ(Server.LastRequest().Body, R"([{"UtcDate":"2025-01-06","TravelPoints":50}])");
}

TEST_F(WeeklyRaceTest, NothingIsSentThatCouldNotBeRecorded) {
    // A folder in place of the pending file makes writing it fail. Points must be recorded before
    // they are sent, so no request may go out.
    fs::create_directories(Data("events/increment-events.json"));
    SetCoins({130});
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(WeeklyRaceTest, DamagedAndOddFilesDoNotStopTheRest) {
    Files::Replace(Data("events/increment-events.json"), "[{");
    Files::Replace(FileOf("a-damaged"), "{");
    // A race without an entry for the player: it can be shown, but the placement index is then -1.
    IxCoExplorerEvent strangers = Race("b-strangers", 0, 0);
    strangers.Progress = {{{.ScreenName = "Bob", .Avatar = "broken"}}};
    Store(strangers);
    Store(Race("c-own", 0, 10));
    Store(Race("d-past", 1, 10));
    Server.Answer("204 No Content");
    SetCoins({130});

    // The 30 points are added to the 10 of the race under way, even though files before it in name
    // order are damaged or lack the player. Last week's race keeps its 10.
    EXPECT_EQ(Stored("c-own").Progress[0].TravelPoints, 40);
    EXPECT_EQ(Stored("d-past").Progress[0].TravelPoints, 10);
    const auto shown = Await(Races().GetGlobetrotterEvent());
    EXPECT_EQ(shown->Progress.at(0).Avatar, "broken");
    EXPECT_EQ(shown->GetPlacementIndex(), -1);
}

TEST_F(WeeklyRaceTest, ARaceIsShownWithPicturesAndThoseWithoutPointsLast) {
    EXPECT_EQ(Await(Races().GetGlobetrotterEvent()), nullptr);
    Store(Race("now", 0, std::nullopt));
    // The gain of 8900 does not turn missing points into a number, so the player still ranks below
    // Ann.
    SetCoins({9000});
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You -1"));
    const auto race = Await(Races().GetGlobetrotterEvent());
    // Ann's unknown avatar is replaced by a stock one, and the player's entry gets the player's
    // own picture.
    EXPECT_EQ(race->Progress[0].Avatar, "player_avatar_00");
    EXPECT_EQ(race->Progress[1].AvatarSprite->Name(), "player_avatar_05");
}

TEST_F(WeeklyRaceTest, TheGroupIsFetchedOnceAMinuteAndRenewsOnlyTheStandings) {
    AnswerGroup(Race("now", 0, 1));
    Await(CoExplorerModuleInstaller::InitialiseAsync());
    Await(Races().StartGlobetrotterEvent("now"));
    // An id that was not fetched is ignored, and no file is created for it.
    Await(Races().StartGlobetrotterEvent("never"));
    EXPECT_FALSE(fs::exists(FileOf("never")));

    AnswerGroup(Race("now", 0, 2));
    Skip(30);
    // Only 30 seconds have passed since the first fetch, so the stored 1 is shown although the
    // server would now answer 2. At 60 seconds the second fetch brings the 2.
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You 1"));
    Skip(30);
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You 2"));
    EXPECT_EQ(Server.Requests().size(), 2u);
    // The server's copy does not carry the started flag, so the flag has to survive the renewal of
    // the standings.
    EXPECT_TRUE(Stored("now").IsStartedByUser);
    EXPECT_EQ(Stored("now").LastServerSync, START_UNIX_SECONDS);
}

TEST_F(WeeklyRaceTest, TheOldestUnpaidRaceComesFirstWithItsFinalStandings) {
    // The names sort the opposite way to the order expected, so picking files by name would fail:
    // the started race of two weeks ago comes first, then last week's, then the current one.
    Store(Race("a-now", 0, 3));
    Store(Started(Race("b-last", 1, 2)));
    Store(Started(Race("c-older", 2, 1)));
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You 1")) << "as stored, while the backend is down";

    Skip(60);
    Server.Answer("404 Not Found");
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You 2")) << "the next, when the backend has forgotten one";
    EXPECT_FALSE(fs::exists(FileOf("c-older")));
    // The server still answers 404, so another fetch here would delete b-last as well.
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You 2")) << "no second fetch within the minute";

    Skip(60);
    Server.Answer("200 OK", Json::Write(Race("b-last", 1, 800)));
    EXPECT_THAT(Standings(), ElementsAre("You 800", "Ann 500"));
    Races().DeleteEvent("b-last");
    EXPECT_THAT(Standings(), ElementsAre("Ann 500", "You 3"));
}

TEST_F(WeeklyRaceTest, ADeletedRaceIsNotWrittenBackByASaveUnderWay) {
    Store(Race("last", 1, 0));
    // Not awaited on purpose: the deletion has to come while this save is still under way, and
    // RunFor then gives the save time to finish.
    Races().StartGlobetrotterEvent("last");
    Races().DeleteEvent("last");
    RunFor(1);
    EXPECT_FALSE(fs::exists(FileOf("last")));
}

TEST_F(WeeklyRaceTest, AnEventIdCannotLeaveItsFolder) {
    const Files::Path save = Data("kelmora_progression.json");
    Files::Replace(save, "{}");
    // Taken from the race folder, the first id climbs up to the save file, and the second names it
    // by its full path. Either would reach the save if it were used as a file name.
    for (const std::string& id : {std::string("../../kelmora_progression"), Data("kelmora_progression").string()}) {
        SCOPED_TRACE(id);
        AnswerGroup(Race(id, 0, 1));
        Logged.Clear();
        Await(CoExplorerModuleInstaller::InitialiseAsync());
        EXPECT_EQ(Logged.Count("Refused the id"), 1);
        const size_t requests = Server.Requests().size();
        EXPECT_EQ(Await(CoExplorers().FetchEvent(id, RACE)).Event, nullptr);
        Races().DeleteEvent(id);
        RunFor(1);
        EXPECT_EQ(Server.Requests().size(), requests);
        // One refusal each for the fetched group, FetchEvent and DeleteEvent. FetchEvent refuses
        // before it contacts the server, so the request count stays the same.
        EXPECT_EQ(Logged.Count("Refused the id"), 3);
        EXPECT_EQ(Files::ReadText(save), "{}");
        // Until the next fetch may start.
        RunFor(60);
    }

    Await(CoExplorers().StartEvent("quiz", CoExplorerEventType::QuizMaster));
    EXPECT_TRUE(Logged.Has("Failed to get coexplorer event path: unsupported event type."));
}

TEST_F(WeeklyRaceTest, TheContestAlwaysGetsTwentyDifferentPlayersWithThePlayerAmongThem) {
    const std::string withSelf = R"([{"UserId": "a", "LatestQuizResults": [true, false, true, true, false, true, true]},
                                     {"IsSelf": true, "Avatar": "player_avatar_02"}])";
    // An empty file, a damaged one and one with two members: in each case the group is filled up
    // to twenty, and exactly one member is the player.
    for (const std::string& stored : {std::string(), std::string("{"), withSelf}) {
        Files::Replace(Data("events/co-explorers.json"), stored);
        const auto members = Await(CoExplorers().GetCoExplorers());
        std::set<std::string> ids;
        for (const auto& member : members) {
            ids.insert(member.UserId);
            EXPECT_EQ(member.LatestQuizResults.size(), 5u);
            // The picture belongs to the player alone: it replaces the stored player_avatar_02,
            // and no other member may have it.
            EXPECT_EQ(member.AvatarSprite->Name() == "player_avatar_05", member.IsSelf);
        }
        EXPECT_EQ(members.size(), 20u);
        EXPECT_EQ(ids.size(), 20u);
        EXPECT_EQ(std::ranges::count_if(members, &IxCoExplorerGroupMember::IsSelf), 1);
    }
    // The last file of the loop is still in place, so the first member is "a", whose seven results
    // are cut to the first five.
    EXPECT_THAT(Await(CoExplorers().GetCoExplorers())[0].LatestQuizResults,
                ElementsAre(true, false, true, true, false));
}

using WeeklyRaceGameTest = GameTest;

TEST_F(WeeklyRaceGameTest, CoinsWinTheRaceOnTheLocalBackendAndItsResultComesOnce) {
    // Returns a copy of the race, so the standings from before a restart can still be compared
    // with later ones.
    const auto showRace = [this] {
        Game().WaitUntil([] { return Scenes::Get({"Rendering3DScene"}).Get() != nullptr; });
        const auto race = Services::Get<IGlobetrotterService>()->GetGlobetrotterEvent();
        Game().WaitUntil([&] { return race.IsDone(); });
        return Require(race.Result());
    };
    Launch.FirstScene = "Test";
    const IxCoExplorerEvent fresh = showRace();
    EXPECT_EQ(fresh.Progress.size(), 20u);
    // Places count from zero, so a newcomer starts outside the first three.
    EXPECT_GT(fresh.GetPlacementIndex(), 2);

    Services::Get<IGlobetrotterService>()->StartGlobetrotterEvent(fresh.EventId);
    const auto record = Services::Get<IProgressionService>()->Get();
    record->Update(StatsType::Coins, 9'000'000);
    Services::Get<IProgressionService>()->Update(record);
    Game().Wait(1);
    EXPECT_EQ(showRace().GetPlacementIndex(), 0);

    RestartGame(WEEK);
    const IxCoExplorerEvent ended = showRace();
    EXPECT_EQ(ended.EventId, fresh.EventId);
    EXPECT_FALSE(ended.IsActive());
    EXPECT_EQ(ended.Progress.at(0).TravelPoints, 9'000'000);
    // The runner-up ends with more than the leader had at the start, so the rivals gained points
    // during the week too.
    EXPECT_GT(ended.Progress.at(1).TravelPoints, fresh.Progress.at(0).TravelPoints);

    Services::Get<IGlobetrotterService>()->DeleteEvent(ended.EventId);
    RestartGame();
    EXPECT_TRUE(showRace().IsActive());
}

TEST_F(WeeklyRaceGameTest, APlayerWhoNeverRolledIsWelcomedAgainBeforeTheRaceComes) {
    Game().TapButton("StartButton");
    Game().Wait(1);
    // The stays away add up: the first return falls within the race's week, and the second, a week
    // later, after its end.
    const std::pair<int64_t, std::string> returns[] = {{UnixTime::DaysInSeconds(2), "Zevuvadedovi"},
                                                       {WEEK, "GlobetrotterFinished"}};
    for (const auto& [away, race] : returns) {
        SCOPED_TRACE(race);
        RestartGame(away);
        Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("OnboardingWelcomeMessage"); });
        // Gives a race popup time to appear; it has to hold back until the welcome is dismissed.
        Game().Wait(3);
        EXPECT_THAT(Game().Look().Popups, ElementsAre("OnboardingWelcomeMessage"));
        Game().TapButton("StartButton");
        Game().WaitToSee([&](const Sight& sight) { return sight.HasPopup(race); });
        EXPECT_THAT(Game().Look().Popups, ElementsAre(race));
    }
}

} // namespace
} // namespace kelmora
