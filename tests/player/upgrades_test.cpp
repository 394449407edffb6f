/*
 * Checks the buying of landmarks in layers: the upgrade service against an area with three
 * landmarks, then the card that offers one, then the pieces that play the reveal and the info icon
 * over a landmark. The service tests replace the area service after the game has started and
 * before they initialise their own UpgradeService. The card and scene tests need no running game
 * and step time themselves. Most outcomes are collected as words in one string, so a single
 * comparison covers both the order of events and how often they came.
 */
#include "engine/graphics/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_space.hpp"
#include "frame/events/events.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/goals/goal_service.hpp"
#include "player/upgrades/delayed_animation.hpp"
#include "player/upgrades/impl/upgrade_service.hpp"
#include "player/upgrades/upgrade_card.hpp"
#include "player/upgrades/upgrade_controller.hpp"
#include "tests/player/player_test.hpp"
#include "tests/support/near.hpp"
#include "ui/tooltips/tooltip_service.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {

namespace {

// Holds one area with landmarks costing 400, 500 and 300, together 1200. Get knows id 0 alone, so
// a test can make the current area unknown by changing the id in the record.
struct OneArea final : IAreaService {
    OneArea() {
        for (const auto& [id, cost] : {std::pair{"0_0", 400}, {"0_1", 500}, {"0_2", 300}}) {
            Only->Upgrades.push_back(std::make_shared<Upgrade>(Upgrade{.Id = id, .Cost = cost}));
        }
    }

    Task<> InitialiseAsync() override { return {}; }
    std::vector<std::shared_ptr<Area>> GetAll() const override { return {Only}; }
    std::vector<std::shared_ptr<Area>> GetAllByStatus(int) const override { return {Only}; }
    std::shared_ptr<Area> Get(int id) const override { return id == 0 ? Only : nullptr; }
    std::shared_ptr<Area> GetNext(int) const override { return nullptr; }
    bool IsLastArea(int) const override { return true; }
    bool IsCached(int) const override { return true; }
    bool SetNextArea() override { return false; }
    void SetAreaByIndex(int) override {}

    std::shared_ptr<Area> Only = std::make_shared<Area>();
};

class UpgradeServiceTest : public PlayerGameTest {
protected:
    // The area service is replaced after Start, which sets up the services, and before Initialize,
    // so that Upgrades works with the three landmarks above.
    UpgradeServiceTest() {
        Start();
        Services::Replace<IAreaService>(std::make_shared<OneArea>());
        Upgrades.Initialize();
        Upgrades.UpgradeAffordableChanged.Add([this](int count) { Affordable = count; });
        Events::Board::UpgradePurchased.Add(&Upgrades, [this](const std::string& id) { Revealed += id + " "; });
    }

    UpgradeService Upgrades;
    // Starts at -1 to tell a reported count of 0 from no report at all.
    int Affordable = -1;
    std::string Revealed;
};

TEST_F(UpgradeServiceTest, LandmarksAreAffordedAndBoughtInOrder) {
    // Landmarks are counted in order against the running sums 400, 900 and 1200. So 399 affords
    // none, although the third costs just 300; 899 affords one, 1200 all three and 1000 two.
    for (const auto [coins, count] : {std::pair{399, 0}, {899, 1}, {1200, 3}, {1000, 2}}) {
        SetStat(StatsType::Coins, coins);
        EXPECT_EQ(Affordable, count);
    }
    const Goal areas{"", 5, GoalType::AreasCompleted};
    Services::Get<IGoalService>()->RegisterGoal(areas, "test");
    // From the 1000 coins left by the loop, 0_0 takes 400 and 0_1 takes 500, which leaves 100. The
    // repeated 0_0 and the foreign 1_0 are refused and logged, and cost nothing.
    for (const char* id : {"0_0", "0_0", "1_0", "0_1"}) {
        Upgrades.AcquireUpgradeWithId(id);
    }
    EXPECT_EQ(Logged.Count("is not for sale"), 2);
    EXPECT_EQ(SavedRecord().Value(StatsType::Coins), 100);
    // An empty id stands for the next landmark to buy, which is 0_2 by now.
    EXPECT_EQ(Upgrades.GetUpgradeCardSpriteResource(""), Upgrades.GetUpgradeCardSpriteResource("0_2"));
    EXPECT_NE(Upgrades.GetUpgradeCardSpriteResource("0_2"), nullptr);
    EXPECT_TRUE(WasReported(R"("upgrade_step":"2")"));
    EXPECT_FALSE(WasReported("area_completed"));

    // Costs 300 with 100 coins left. The service still completes the purchase, and the balance
    // ends at 0 instead of going negative, so it is the card that holds back a player without
    // enough coins.
    Upgrades.AcquireUpgradeWithId("0_2");
    EXPECT_EQ(Revealed, "0_0 0_1 0_2 ");
    EXPECT_EQ(Stat(StatsType::Coins), 0);
    EXPECT_EQ(Stat(StatsType::Xp), 3);
    EXPECT_TRUE(Upgrades.HasUnlockedAllUpgradesInCurrentArea());
    // With nothing left to buy, the last landmark is still given as the next one, not null.
    EXPECT_EQ(Upgrades.GetNextUpgrade()->Id, "0_2");
    EXPECT_TRUE(WasReported("area_completed"));
    EXPECT_EQ(Await(Services::Get<IGoalService>()->GetGoalProgress(areas, "test"))->Current(), 1);
}

TEST_F(UpgradeServiceTest, AnUnknownAreaSellsNothingAndTheDeveloperSwitchOnlyReveals) {
    // Under this setting a landmark out of its turn is revealed, but no experience is given for
    // it.
    Settings().SetInt("infinite_upgrades", 1);
    Upgrades.AcquireUpgradeWithId("0_1");
    Settings().SetInt("infinite_upgrades", 0);
    // The id changes before the coins do, because SetStat is what brings a new count of affordable
    // landmarks. That count then has to be 0 in spite of 5000 coins.
    Record().AreaInfo.Id = 9;
    SetStat(StatsType::Coins, 5000);
    Upgrades.AcquireUpgradeWithId("9_0");
    EXPECT_EQ(Revealed, "0_1 ");
    EXPECT_EQ(Stat(StatsType::Xp), 0);
    EXPECT_EQ(Affordable, 0);
    EXPECT_EQ(Upgrades.MaxUpgradeNumberForCurrentArea(), 0);
    EXPECT_EQ(Upgrades.GetNextUpgrade(), nullptr);
    EXPECT_EQ(Upgrades.GetUpgradeCardSpriteResource("9"), nullptr);
}

class UpgradeCardTest : public PlayerTest {
protected:
    struct Tooltips final : ITooltipService {
        void Show(const TooltipContext& context) override { Titles += context.Title; }
        void Hide() override {}

        std::string Titles;
    };

    UpgradeCardTest() {
        InstallProgression();
        // The listener ignores the event's value, so locking and unlocking would both add the
        // word. A single "lock " therefore means a single raise.
        Events::ToggleInputLock.Add(&Listener, [this] { Heard += "lock "; });
        Events::HideUI.Add(&Listener, [this] { Heard += "hide "; });
    }

    void ShowCard(UpgradeCardState state, int cost) {
        Card = Place<UpgradeCard>("upgrades/card");
        const auto onClicked = [this](const auto&) { Heard += "buy "; };
        Card->SetContext(std::make_shared<UpgradeCardContext>(state, true, onClicked, cost));
        RunFor(0.6);
    }
    void TapCard() { Tap(&Card->GetNode()); }

    std::shared_ptr<Tooltips> Shown = Provide<ITooltipService, Tooltips>();
    Ref<UpgradeCard> Card;
};

TEST_F(UpgradeCardTest, ItExplainsItselfUntilTheCoinsAreThereAndThenHandsOnOnePress) {
    ShowCard(UpgradeCardState::Locked, 15000);
    EXPECT_EQ(Find("Cost")->GetInChildren<Text>()->Value(), "15000");
    TapCard();
    // The same press is explained differently by state: a locked card speaks of the lock, and one
    // in progress that is a coin short speaks of the coins. Neither press is handed on.
    Card->UpdateState(UpgradeCardState::InProgress);
    EXPECT_FLOAT_EQ(Card->GetWidth(), 145.6f);
    SetStat(StatsType::Coins, 14999);
    TapCard();
    EXPECT_EQ(Shown->Titles, "Landmark locked!Not enough coins!");

    // The card follows the balance by itself; no UpdateState is needed for it to become affordable
    // at exactly its cost.
    SetStat(StatsType::Coins, 15000);
    RunFor(0.6);
    EXPECT_TRUE(IsShown("Affordable"));
    TapCard();
    // A second press at once must be swallowed. The purchase is handed on some time later, after
    // the interface was told to hide, and a press counted twice would buy twice.
    TapCard();
    EXPECT_EQ(Heard, "lock ");
    RunFor(0.7);
    EXPECT_EQ(Heard, "lock hide buy ");
    EXPECT_TRUE(IsShown("CheckMark") && !IsShown("Cost"));
}

TEST_F(UpgradeCardTest, AFreeLandmarkNeedsNoCoinsAndAnInterruptedPurchaseIsStillHandedOn) {
    ShowCard(UpgradeCardState::InProgress, 0);
    TapCard();
    // Switching the card off cuts its animation short before the interface is hidden. The purchase
    // must be handed on all the same, since the player has already pressed and input was locked.
    Card->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Heard, "lock buy ");
}

TEST_F(PlayerTest, ARevealEndsOnceWithEveryPartInItsPlace) {
    // The setup is deliberately uneven: the third animation names no parent and the second
    // particle entry has no template. The reveal has to get past both and still end.
    const auto landmark = Build(R"({"active":false,"UpgradeController":{"Id":"Upgrade_0_1","_animationInfo":{
        "Animations":[{"parent":"Base"},{"parent":"Top","type":"Spin","delay":0.5},{"delay":0.2}],
        "Particles":[{"parent":"Base","particleTemplate":"kit/fx/world_dust"},{"parent":"Base"}]}},
        "children":[{"name":"Base"},{"name":"Top","position":[0,2,0],"rotation":[0,30,0],"scale":[1,2,3]}]})")
                              ->Get<UpgradeController>();
    const Ref<Node> top = Find("Top");
    // Taken before Show moves the parts, as the pose that the end of the reveal must restore
    // exactly.
    const Mat4 place = top->LocalMatrix();
    landmark->UpgradeShown.Add(&Listener, [this](const std::string& id) { Heard += id; });
    landmark->Show();
    RunFor(0.3);
    // A second Show during the reveal must neither restart it nor have it reported twice, which
    // would read "0_10_1".
    landmark->Show();
    // Top waits 0.5 s, so at 0.3 s it still stands below its resting height of 2. Base carries the
    // one particle effect that has a template, and that child is gone again at the end.
    EXPECT_FLOAT_EQ(top->LocalPosition().y, 0.79f);
    EXPECT_EQ(Find("Base")->ChildCount(), 1);
    EXPECT_TRUE(Logged.Has("Incorrect particles setup Upgrade_0_1"));
    RunFor(1.8);
    EXPECT_EQ(Heard, "");
    RunFor(1.2);
    // The id is reported without the "Upgrade_" in front of it.
    EXPECT_EQ(Heard, "0_1");
    EXPECT_EQ(top->LocalMatrix(), place);
    EXPECT_EQ(Find("Base")->ChildCount(), 0);
}

TEST_F(PlayerTest, ADelayedClipWaitsForItsTime) {
    // The clip scales from 1 to 3 within a second but may begin only after a delay of 1 s. At 0.9
    // s the node is untouched; at 1.5 s the clip is half way, at 2.
    const Ref<Node> node = Build(R"({"ClipPlayer":{"Clip":{"Tracks":{".":{"Scale":[[0,1],[1,3]]}}}},
        "DelayedAnimation":{"_animation":".","_delay":1}})");
    RunFor(0.9);
    EXPECT_EQ(node->LocalScale().x, 1);
    RunFor(0.6);
    EXPECT_NEAR(node->LocalScale().x, 2, 0.15f);
}

TEST_F(PlayerTest, TheInfoIconFadesWithDistanceAndTakesTapsUnlessLocked) {
    Build(R"({"position":[0,0,-6],"Camera":{"IsMain":true}})");
    const Ref<Node> focus = Node::Create("CameraFollowTarget");
    const Ref<Node> root = Build(R"({"active":false,"scale":[2,2,2],"UpgradeController":{}})");
    const Ref<Node> icon = Resources().Get<Template>("upgrades/info_icon")->Instantiate(root);
    // The size is read while the root is inactive. The root is scaled by 2, yet the world scale
    // expected below is this local size times the presence, so the icon has to make up for its
    // parent's scale.
    const float size = icon->LocalScale().x;
    root->SetActive(true);
    root->Get<UpgradeController>()->UpgradeClicked.Add(&Listener, [this] { Heard += "tap "; });
    for (const auto [distance, presence] : {std::pair{5.0f, 0.0f}, {3.25f, 0.5f}, {2.0f, 1.0f}}) {
        // The target stands 7 units up, and the icon still reaches full presence at 2 units, so
        // height does not count towards the distance. At 3.25 units it is at half, at 5 it is
        // gone.
        focus->SetPosition({0, 7, distance});
        RunFrames();
        EXPECT_FLOAT_EQ(icon->Get<CanvasGroup>()->Alpha(), presence);
        EXPECT_FLOAT_EQ(icon->WorldScale().x, size * presence);
    }
    Tap(SCREEN_CENTER);
    Events::ToggleInputLock.Raise(true);
    Tap(SCREEN_CENTER);
    EXPECT_EQ(icon->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Heard, "tap ");
}

} // namespace

} // namespace kelmora
