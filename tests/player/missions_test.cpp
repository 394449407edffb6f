/*
 * Takes the daily missions through days, restarts and screens with a clock that the tests set.
 * Launch() ends the services and starts the modules again on the saved files, so a test can put
 * the player at any second around a deadline. The mission service, the goal service and the
 * progression record work on the same mission: goals complete it, a claim pays it, and the expiry
 * check replaces it. Most cases sit close to midnight, where these steps can overlap.
 */
#include "content/assets/asset_services.hpp"
#include "content/rendering3d/rendered3d_trunk.hpp"
#include "content/rendering3d/rendering3d_service.hpp"
#include "engine/ui/button.hpp"
#include "player/goals/goal_service.hpp"
#include "player/goals/goals_module_installer.hpp"
#include "player/missions/daily_mission_registry.hpp"
#include "player/missions/daily_mission_service.hpp"
#include "player/missions/daily_mission_widget.hpp"
#include "player/missions/missions_module_installer.hpp"
#include "tests/player/player_test.hpp"

namespace kelmora {

namespace {

constexpr int DAY = 86400;

struct NoRendering final : IRendering3DService {
    std::shared_ptr<RenderTarget> CurrentRenderTexture() const override { return nullptr; }
    void Setup(const Rendering3DServiceInfo&) override {}
    void Ready(RenderedType) override {}
    Ref<IRendered3DObject> Load(RenderedType, RenderCameraType, RenderOutputType) override { return {}; }
    void SetPerspectiveCamera(float) override {}
    void Unload() override {}
};

// Gives no picture for any goal, so that the screens can be built without assets.
struct NoIcons final : IMissionAssetService, Object {
    SpriteTask LoadSpriteForGoal(GoalType) override { co_return nullptr; }
};

class MissionsTest : public PlayerTest {
protected:
    /// The last second of the first day.
    static constexpr int EXPIRY = START_UNIX_SECONDS + DAY / 2 - 1;

    /// Starts the modules as the game does, on the files that the run before left.
    void Launch(int64_t now) {
        Services::OnApplicationQuit();
        RestartEngine();
        SetClock(now);
        InstallProgression();
        GoalsModuleInstaller::Install();
        Await(MissionsModuleInstaller::InstallAsync());
        // Set a second time because time may pass during the awaited installs, and the missions
        // must start at exactly this second.
        SetClock(now);
        MissionsModuleInstaller::Initialise();
        RunFor(0.5);
    }

    void InstallScreens() {
        Provide<IRendering3DService, NoRendering>();
        Provide<IMissionAssetService, NoIcons>();
        InstallPopups();
        InstallRewards();
    }

    void CompleteGoals() {
        // Feeds every type, so it needn't know which goals today has. 100 is meant to be more than
        // enough for each of them.
        for (const auto& type : Enumerators<GoalType>) {
            Services::Get<IGoalService>()->UpdateGoalProgress(type.Value, 100);
        }
        RunUntil([] { return Today().IsCompleted; }, 2);
        RunFor(0.3);
    }

    void OpenPopup() {
        Daily()->ShowDailyMissionPopup();
        RunFor(1.5);
    }

    static ServiceRef<IDailyMissionService> Daily() { return Services::Get<IDailyMissionService>(); }
    // Needs a current mission. Ask again after the day may have turned instead of keeping the
    // reference, as the mission is then another one.
    static MissionData& Today() { return *Daily()->GetCurrentMission(); }
};

TEST_F(MissionsTest, DeadlinesFallOnTheLastSecondOfTheirDayOrWeek) {
    // The tests start at noon on Monday, 6 January 2025, so five days after the first day's end is
    // the end of Saturday.
    const int saturdayEnd = EXPIRY + 5 * DAY;
    EXPECT_EQ(MissionDeadline().ToUnixSeconds(), EXPIRY);
    // The last second of Saturday still belongs to its own week, and the next second has its
    // deadline seven days later.
    for (const auto [now, end] :
         {std::pair{EXPIRY, saturdayEnd}, {saturdayEnd, saturdayEnd}, {saturdayEnd + 1, saturdayEnd + 7 * DAY}}) {
        SetClock(now);
        EXPECT_EQ(MissionDeadline(DeadlineType::EndOfWeek).ToUnixSeconds(), end);
    }
    const auto custom =
        Json::Read<MissionDeadline>(R"({"Type":2,"_year":2025,"_month":1,"_day":6,"_hour":12,"_minute":1})");
    EXPECT_EQ(custom.ToUnixSeconds(), START_UNIX_SECONDS + 60);
    // A deadline type that doesn't exist throws instead of giving some time.
    EXPECT_THROW(MissionDeadline(DeadlineType{7}).ToUnixSeconds(), std::out_of_range);

    // The expiry second itself still counts for completing a mission; one second later it is too
    // late.
    for (const int late : {0, 1}) {
        MissionData mission{.UtcExpirationTime = EXPIRY, .IsActive = true};
        SetClock(EXPIRY + late);
        mission.Complete();
        EXPECT_EQ(mission.IsCompleted, late == 0);
    }
}

TEST_F(MissionsTest, TheChainHasSevenSoundDaysAndItsLastRepeats) {
    const auto registry = Resources().Get<DailyMissionRegistry>("services/dailyRegistry");
    ASSERT_EQ(registry->GetMissions().size(), 7);
    for (int day = 0; const auto& mission : registry->GetMissions()) {
        EXPECT_EQ(registry->GetCurrentMissionIndex(mission->Id), day++);
        EXPECT_GT(Require(mission->RewardBundle).BaseCoins(), 0);
        // The set begins with the two types that no day may use, so the insert below fails for
        // them just as for a type that occurs twice in one day.
        std::set<GoalType> types{GoalType::Default, GoalType::CoinsCollected};
        for (const Goal& goal : mission->Goals) {
            EXPECT_TRUE(types.insert(goal.Type).second && goal.Target > 0) << mission->Id;
        }
    }
    EXPECT_EQ(registry->GetNextMission("daily_7")->Id, "daily_7");
    // An unknown id leads to the first day, so a record with an outdated mission still gets a
    // valid one.
    EXPECT_EQ(registry->GetNextMission("gone")->Id, "daily_1");
}

TEST_F(MissionsTest, AtAStartTheChainMovesOnOnlyFromAClaimedDayAndOnlyForADay) {
    struct Case {
        bool IsClaimed;
        int Late;
        const char* Expected;
    };
    // Each case has finished daily_2 and returns so many seconds after its expiry. At 0 the day
    // still stands, from 1 to 86399 a claimed day leads to daily_3, and at 86400 the chain starts
    // over. An unclaimed day starts it over at once.
    for (const Case& test : {Case{true, 0, "daily_2"},
                             {true, 1, "daily_3"},
                             {true, DAY - 1, "daily_3"},
                             {true, DAY, "daily_1"},
                             {false, 1, "daily_1"}}) {
        Launch(START_UNIX_SECONDS);
        // The case before left its record and files behind, so the chain is put back first.
        Daily()->RestartFromDay1();
        Daily()->StartNextMission();
        CompleteGoals();
        // Changed in memory only, so it has to survive the quit and the restart in Launch().
        Today().Claimed = test.IsClaimed;
        Launch(EXPIRY + test.Late);
        EXPECT_EQ(Today().Id, test.Expected) << test.Late;
        EXPECT_EQ(Today().IsCompleted, test.Late == 0);
        // The old mission and its goal files must be gone; only those of the current day are left.
        EXPECT_EQ(Record().MissionInfo.Active.size(), 1);
        EXPECT_EQ(Files::List(DataFile("goals")).size(), 2);
    }
}

TEST_F(MissionsTest, WithoutAMissionTheNextOneIsTheFirstDay) {
    InstallProgression();
    GoalsModuleInstaller::Install();
    Await(MissionsModuleInstaller::InstallAsync());
    // The missions were installed but not initialised, so none is active yet.
    Daily()->StartNextMission();
    const auto& active = Services::Get<IProgressionService>()->Get()->MissionInfo.Active;
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active[0]->Id, Resources().Get<DailyMissionRegistry>("services/dailyRegistry")->GetFirstMission()->Id);
}

TEST_F(MissionsTest, TheDayTurnsDespiteAnUpdateInItsLastSecondAndADamagedGoalFile) {
    Launch(EXPIRY - 1);
    // Today's mission is unclaimed, so the next day is daily_1 again and uses this same file,
    // which must be written anew.
    Files::Replace(DataFile("goals/TravelsCompleted-daily_1.json"), "{]");
    RunUntil([] { return UnixTime::Seconds() == EXPIRY; });
    SetStat(StatsType::Coins, 1);
    // Still within the expiry second; the 0.6 seconds after it lead past its end.
    RunFor(0.9);
    EXPECT_EQ(Today().UtcExpirationTime, EXPIRY);
    RunFor(0.6);
    EXPECT_EQ(Today().UtcExpirationTime, EXPIRY + DAY);
    EXPECT_TRUE(DataText("goals/TravelsCompleted-daily_1.json").starts_with(R"({"Goal":)"));
}

TEST_F(MissionsTest, AClaimAcrossMidnightPaysTheFinishedDayOnceAndThenTheChainMovesOn) {
    Launch(EXPIRY - 4);
    InstallScreens();
    CompleteGoals();
    OpenPopup();
    // Midnight passes while the popup is open, and the finished day must stay for the claim.
    RunFor(5);
    EXPECT_EQ(Today().Id, "daily_1");

    Tap(Find("ClaimButton"));
    RunFor(0.6);
    Tap(SCREEN_CENTER);
    EXPECT_TRUE(Popups()->IsPopupActive(PopupType::MissionReward));
    // The claim alone pays nothing, and neither does a tap beside the button; the coins come with
    // the collect button.
    EXPECT_EQ(Stat(StatsType::Coins), 0);
    RunFor(1.5);
    Tap(Find("CollectButton"));
    RunFor(0.5);
    EXPECT_EQ(Stat(StatsType::Coins), 10000);
    EXPECT_EQ(Stat(StatsType::Tickets), 30);
    // The day had already expired when it was claimed, so the chain moves on as soon as it is
    // paid.
    EXPECT_EQ(Today().Id, "daily_2");
    EXPECT_FALSE(Today().Claimed);
}

TEST_F(MissionsTest, ThePopupShowsTheDayAsItStandsAfterTheExpiryCheck) {
    Launch(START_UNIX_SECONDS);
    InstallScreens();
    CompleteGoals();
    Today().Claim();
    OpenPopup();
    // From noon to 23:59:59 less the few seconds already run, shown in whole minutes.
    EXPECT_EQ(TextOf("DailyMissionPopup/Timer"), "Next quest starts in 11h59m");
    EXPECT_FALSE(Find("ClaimButton")->Get<Button>()->Interactable());
    EXPECT_TRUE(IsShown("GoalRow/CheckMark"));
    Tap(Find("DailyMissionPopup/CloseButton"));

    SetClock(EXPIRY + 5);
    OpenPopup();
    EXPECT_EQ(Today().Id, "daily_2");
    // Disabled for another reason than above: the new day's goals aren't done yet.
    EXPECT_FALSE(Find("ClaimButton")->Get<Button>()->Interactable());
    EXPECT_EQ(TextOf("GoalRow/Goal"), "Complete 2 laps");
    EXPECT_EQ(TextOf("GoalRow/Bar"), "0/2");
    const Ref<Node> days = Find("Days/Content");
    ASSERT_EQ(days->ChildCount(), 7);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(days->Child(day)->Find("Done")->ActiveSelf(), day == 0);
        EXPECT_EQ(days->Child(day)->Find("Today")->ActiveSelf(), day == 1);
    }
}

// The card is as tall as the day's goals need: the claim button sits as close beneath the last of two goals as of
// three.
TEST_F(MissionsTest, ThePopupsCardFitsTheDaysGoals) {
    // Corner 1 is at the top and corner 0 at the bottom, with y growing upwards.
    const auto top = [](const Node& node) { return node.GetRect().WorldCorners()[1].y; };
    const auto bottom = [](const Node& node) { return node.GetRect().WorldCorners()[0].y; };
    const auto registry = Resources().Get<DailyMissionRegistry>("services/dailyRegistry");
    const auto goalsToday = [&] {
        return registry->GetMissions()[registry->GetCurrentMissionIndex(Today().Id)]->Goals.size();
    };
    Launch(START_UNIX_SECONDS);
    InstallScreens();
    std::vector<float> gaps;
    std::vector<float> cards;
    for (const size_t goals : {2, 3}) {
        SCOPED_TRACE(goals);
        // The chain only moves forward and its last day repeats, so this ends only if the current
        // or a later day has that many goals.
        while (goalsToday() != goals) {
            Daily()->StartNextMission();
        }
        OpenPopup();
        const Ref<Node> rows = Find("DailyMissionPopup/Goals/Content");
        ASSERT_EQ(rows->ChildCount(), goals);
        const Node& last = *rows->Child(static_cast<int>(goals) - 1);
        EXPECT_GE(bottom(last), bottom(*Find("DailyMissionPopup/Goals"))) << "the last goal is in view";
        gaps.push_back(bottom(last) - top(*Find("DailyMissionPopup/ClaimButton")));
        cards.push_back(Find("DailyMissionPopup/Card")->GetRect().Size().y);
        Tap(Find("DailyMissionPopup/CloseButton"));
        RunFor(0.5);
    }
    EXPECT_NEAR(gaps[0], gaps[1], 0.5f);
    EXPECT_LT(gaps[0], 60);
    // The third goal must make the card taller by just the one row, instead of squeezing the rows
    // or covering the button.
    EXPECT_NEAR(cards[1] - cards[0], 76, 0.5f) << "one row and its spacing";
}

TEST_F(MissionsTest, ClosingThePopupWithoutClaimingLetsTheDayTurn) {
    Launch(EXPIRY - 3);
    InstallScreens();
    CompleteGoals();
    OpenPopup();
    RunFor(4);
    Tap(Find("DailyMissionPopup/CloseButton"));
    RunFor(0.5);
    // The expired day was held back by the open popup and turns once it closes. The reward not
    // claimed is lost.
    EXPECT_EQ(Today().UtcExpirationTime, EXPIRY + DAY);
    EXPECT_EQ(Stat(StatsType::Coins), 0);
}

TEST_F(MissionsTest, TheWidgetWigglesForAWaitingRewardAndHidesAtTheDeadline) {
    const auto widget = Place<DailyMissionWidget>("missions/widget");
    const auto wiggles = [&](bool completed, bool claimed) {
        // The deadline is three seconds away, so the long run further down goes past it.
        const auto context = std::make_shared<DailyMissionWidgetContext>(UnixTime::Seconds() + 3, completed, claimed);
        context->WidgetPressed.Add(&Listener, [this] { Heard += "pressed"; });
        widget->SetContext(context);
        RunFor(0.1);
        return Find("Clipboard")->LocalEuler().z > 1;
    };
    EXPECT_FALSE(wiggles(false, false));
    EXPECT_TRUE(wiggles(true, false));
    EXPECT_FALSE(wiggles(true, true));
    Tap(&widget->GetNode());
    // Three contexts have been set by now, each with a listener, but only the current one hears
    // the tap.
    EXPECT_EQ(Heard, "pressed");
    RunFor(7);
    EXPECT_FALSE(widget->GetNode().ActiveSelf());
    EXPECT_TRUE(wiggles(true, false));
    // This deadline is long past, so the widget must hide at once, without waiting for a frame.
    widget->SetContext(std::make_shared<DailyMissionWidgetContext>(0, false, false));
    EXPECT_FALSE(widget->GetNode().ActiveSelf());
}

TEST_F(PlayerGameTest, AClaimedRewardStaysClaimedAfterARestartAndTheChestIsPutAway) {
    Driver& game = Start();
    Services::Get<IGoalService>()->CompleteGoalProgress(GoalType::TravelsCompleted);
    Services::Get<IGoalService>()->CompleteGoalProgress(GoalType::QuizAnsweredCorrectly);
    Services::Get<IDailyMissionService>()->ShowDailyMissionPopup();
    game.TapButton("ClaimButton");
    game.Wait(2);
    EXPECT_TRUE(Scenes::Find<Rendered3DTrunk>());
    game.TapButton("CollectButton");
    game.RunFrames(2);
    EXPECT_FALSE(Scenes::Find<Rendered3DTrunk>());

    // Starts the game again a minute later on the same day, so the claimed mission is still the
    // current one.
    Start(60);
    Services::Get<IDailyMissionService>()->ShowDailyMissionPopup();
    Game().Wait(2);
    EXPECT_TRUE(Game().Look().HasText("10/10") && Game().Look().HasText("Next quest starts in "));
    EXPECT_FALSE(Game().Look().HasButton("ClaimButton"));
    EXPECT_EQ(Stat(StatsType::Coins), 10000);
}

} // namespace

} // namespace kelmora
