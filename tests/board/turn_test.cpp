#include "board/props/step_reward.hpp"
#include "board/roll/roll_service.hpp"
#include "engine/text/text.hpp"
#include "player/rewards/reward_service.hpp"
#include "tests/board/board_test.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {
namespace {

struct FixedRolls final : IRollService {
    explicit FixedRolls(int roll) : Roll(roll) {}
    int GetRoll() override { return Roll; }

    int Roll;
};

class BoardTurnTest : public BoardTest {
protected:
    // Replaces the real service, and with it the rule that steers rolls, for as long as this game
    // runs. PossibleRolls tells something about that rule only where this was not called.
    static void FixRolls(int roll) { Services::Replace<IRollService>(std::make_shared<FixedRolls>(roll)); }

    // Samples the service instead of asking for its odds. With ten equally likely numbers, 150
    // draws miss one of them about once in 700,000 runs, since 10 x 0.9^150 is near 0.0000014.
    static std::set<int> PossibleRolls() {
        std::set<int> rolls;
        for (int attempt = 0; attempt < 150; ++attempt) {
            rolls.insert(Services::Get<IRollService>()->GetRoll());
        }
        return rolls;
    }
};

TEST_F(BoardTurnTest, ARollCostsATicketWalksTileByTileAndIsSaved) {
    FixRolls(2);
    Game().TapButton("RollButton");
    EXPECT_TRUE(IsInputLocked);
    // The ticket and the new place are booked on the press, before the pawn has taken a step, so a
    // quit during the walk cannot bring the ticket back.
    EXPECT_EQ(Stat(StatsType::Tickets), 24);
    EXPECT_EQ(Stat(StatsType::CurrentTileIndex), 2);
    EXPECT_FALSE(Game().Look().HasButton("RollButton"));

    const int prize = Stat(StatsType::TouristClashAmount);
    WaitForStop();
    EXPECT_EQ(TakeHeard(), ">2 1 2.");
    EXPECT_FALSE(IsInputLocked);
    EXPECT_EQ(Stat(StatsType::Coins), 1000);
    EXPECT_EQ(Stat(StatsType::TouristClashAmount), prize + 100);
    Game().Wait(1);
    EXPECT_LT(glm::distance(FollowPoint(), TileAt(2)->GetFootPosition()), 0.001f);

    Restart();
    EXPECT_LT(glm::distance(Pin()->GetPosition(), TileAt(2)->GetFootPosition()), 0.001f);
    EXPECT_TRUE(Sees("24/25"));
}

TEST_F(BoardTurnTest, WalksWrapBothWaysPayEachLapAndSpendBackwardTurns) {
    LoadRing("S.........x.");
    Pin()->SetTile(10, false, false);
    // Twelve tiles: 10 + 3 wraps to 1. The lap pays 10000 and the stop 1000.
    Walk(3);
    EXPECT_EQ(TakeHeard(), ">1 11 0 1.");
    EXPECT_EQ(Stat(StatsType::Coins), 11000);

    SetStat(StatsType::BackwardTurns, 2);
    // The stat was changed behind the pawn's back; showing the pin again makes it put the bandages
    // on.
    Pin()->Show();
    const Ref<Node> bandages = Pin()->GetPawn()->GetNode().Find("Bandages");
    EXPECT_TRUE(bandages->ActiveSelf());
    // A backward turn reverses the walk: 1 - 3 wraps to 10, by way of 0 and 11.
    Walk(3);
    EXPECT_EQ(TakeHeard(), ">10 0 11 10.");
    EXPECT_FALSE(bandages->ActiveSelf());
    // The second backward turn reverses a step count that is already negative, so the pawn goes
    // ahead from 10 to 0. Passing the start and then landing on it bring 10000 each, hence 31000.
    Walk(-2);
    EXPECT_EQ(TakeHeard(), ">0 11 0.");
    EXPECT_EQ(Stat(StatsType::BackwardTurns), 0);
    EXPECT_EQ(Stat(StatsType::Coins), 31000);

    // This jump does not run the tile's event and is not announced: the next text taken holds
    // nothing of it.
    Pin()->SetTile(4, true, false);
    Game().Wait(1.5);
    // A jump that runs the tile's event is announced as a walk is, and stops on landing.
    Pin()->SetTile(10, true, true);
    Game().Wait(0.7);
    EXPECT_EQ(TakeHeard(), ">10");
    Game().Wait(0.15);
    EXPECT_EQ(TakeHeard(), " 10.");

    Pin()->Move(5);
    // Hiding the pin in mid-walk ends the walk. Its goal, 10 + 5 wrapped to 3, was announced, but
    // neither a step nor a stop follows.
    Pin()->SetVisible(false);
    Game().Wait(1.5);
    EXPECT_EQ(TakeHeard(), ">3");
    EXPECT_FALSE(Pin()->GetPawn()->IsMoving());
}

// A lap's amount and then the next tile's start close together; neither covers the other, nor is one by the edge cut,
// also as the camera follows the pawn on.
TEST_F(BoardTurnTest, FloatingAmountsKeepClearOfEachOtherAndOfTheScreensEdges) {
    // Gives the screen rectangle around each floating amount. All four corners of the text are
    // projected, since after the camera's transform two opposite ones need not be the outermost.
    const auto boxes = [] {
        const Ref<Camera> camera = Camera::Main();
        std::vector<Rect> found;
        for (const Ref<StepReward>& sign : Scenes::FindAll<StepReward>()) {
            const Ref<Text> text = sign->GetNode().GetInChildren<Text>();
            const Rect local = text->TextBounds();
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            for (const Vec2 corner :
                 {local.Min, local.Max(), Vec2(local.Min.x, local.Max().y), Vec2(local.Max().x, local.Min.y)}) {
                const Vec2 seen(camera->WorldToScreen(text->GetNode().TransformPoint(Vec3(corner, 0))));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
            found.push_back({low, high - low});
        }
        return found;
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons: boxes that just touch do not overlap.
        return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
    };
    const auto expectWhole = [](const std::vector<Rect>& found) {
        for (const Rect& box : found) {
            EXPECT_GE(box.Min.x, 0);
            EXPECT_LE(box.Max().x, Screen::Width());
        }
    };
    LoadRing("S.........x.");
    Pin()->SetTile(11, false, false);
    Game().Wait(1);
    // From 11 over the start to 1, so the lap's amount and the stop's are in the air together.
    Walk(2);
    Game().Wait(0.8);
    const std::vector<Rect> two = boxes();
    // Has to stop the test on failure, as the next line reads both entries.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FALSE(overlap(two[0], two[1]));
    expectWhole(two);

    Game().Wait(5);
    const Ref<Camera> camera = Camera::Main();
    // The pawn's distance from the camera, so that the points made from screen positions lie as
    // deep as the board where it stands.
    const float depth = camera->WorldToScreen(Pin()->GetPosition()).z;
    // Two pixels inside either edge: a wide number centred there would be cut unless it is pushed
    // inwards.
    for (const float x : {2.0f, static_cast<float>(Screen::Width()) - 2}) {
        const Vec3 edge = camera->ScreenToWorld({x, Screen::Height() * 0.5f, depth});
        Services::Get<IRewardService>()->SpawnWorldSpaceReward(12345, edge - AXIS_UP, false, false);
    }
    Game().Wait(0.8);
    expectWhole(boxes());
}

TEST_F(BoardTurnTest, AfterThreeDullStopsTheRollAimsAtAnInterestingTile) {
    const std::set fair{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // On this ring of 24 tiles the interesting ones are 1, 2 and 8. The walks stop on 20, 21 and
    // 22, and the odds stay even until the third.
    LoadRing("Sxx.....x...............");
    Pin()->SetTile(19, false, false);
    Walk(1);
    Walk(1);
    EXPECT_EQ(PossibleRolls(), fair);
    Walk(1);
    // From 22, rolls of 3 and 4 wrap to tiles 1 and 2.
    EXPECT_EQ(PossibleRolls(), (std::set{3, 4})) << "the tile ten ahead is out of reach";

    Pin()->SetTile(10, false, false);
    // The dull stops still count after the pawn is moved. From 10 no interesting tile lies within
    // the next ten, and the roll comes down to 1.
    EXPECT_EQ(PossibleRolls(), std::set{1});
    // Lands on 8, an interesting tile, which ends the dull run and makes the odds even again.
    Walk(-2);
    EXPECT_EQ(PossibleRolls(), fair);
}

TEST_F(BoardTurnTest, TheHospitalsFreeRollNeedsNoTicketAndIsNotHeldBackByTheLimiter) {
    LoadRing("SH..........");
    SetStat(StatsType::Tickets, 1);
    FixRolls(1);
    Game().TapButton("RollButton");
    Game().Wait(1.5);
    // One press gives two walks: to the hospital on 1, then its free roll on to 2. The single
    // ticket pays for the first.
    EXPECT_EQ(TakeHeard(), ">1 1.>2 2.");
    EXPECT_EQ(Stat(StatsType::Tickets), 0);
    EXPECT_FALSE(IsInputLocked);
}

TEST_F(BoardTurnTest, ADragPansAndGlidesWithinTheBoundsAndARollBringsTheCameraBack) {
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    const auto dragDown = [&] { Game().Drag(middle - Vec2(0, 200), middle + Vec2(0, 200), 0.2); };
    const Vec3 start = FollowPoint();
    Events::ToggleCameraLock.Raise(true);
    dragDown();
    // While the camera is locked, the drag must leave the view exactly where it was.
    EXPECT_EQ(FollowPoint(), start);

    // Each load subscribes the camera anew.
    Load(0);
    dragDown();
    const float panned = FollowPoint().z - start.z;
    // The drag covers 400 pixels, and 1920 of them are worth 4 units: about 0.83.
    EXPECT_NEAR(panned, 400.0f / 1920 * 4, 0.15f);
    Game().Wait(1);
    // The view has to glide on after the finger is lifted.
    EXPECT_GT(FollowPoint().z - start.z, panned + 0.1f);

    // Fourteen drags would carry the view some 11 units, far past the bound at 4 where it has to
    // stop.
    for (int drag = 0; drag < 14; ++drag) {
        dragDown();
    }
    Game().Wait(1);
    EXPECT_NEAR(FollowPoint().z, 4, 0.5f);

    FixRolls(2);
    Game().TapButton("RollButton");
    EXPECT_TRUE(IsInputLocked);
    // The pawn does not set off at once: the camera comes back to it first, and the input is
    // locked meanwhile.
    EXPECT_EQ(TakeHeard(), "");
    Game().Wait(0.55);
    EXPECT_EQ(TakeHeard(), ">2");
    EXPECT_LT(glm::distance(FollowPoint(), Pin()->GetPosition()), 0.1f);
}

TEST_F(BoardTurnTest, ATapOnATileExplainsItAndDoesNothingWhileThePawnWalks) {
    const std::string explanation = "Land here and explore the world of flags!";
    Pin()->Move(2);
    TapWorld(TileAt(3)->GetFootPosition());
    // A tap during the walk has to be turned away quietly, not end in a logged failure.
    EXPECT_FALSE(Logged.Has("OnTileClicked failed"));
    Game().Wait(1.5);
    EXPECT_FALSE(Sees(explanation));

    // The same tap on the same tile now works, so it was the walk that held the first one back.
    TapWorld(TileAt(3)->GetFootPosition());
    Game().Wait(0.5);
    EXPECT_TRUE(Sees(explanation));
}

TEST_F(BoardTurnTest, TheHudComesBackAfterAPopupThatClosesAtOnce) {
    const auto popups = Services::Get<IPopupManager>();
    popups->Show(GeneralInfoPopupContext::CreateEndOfContentPopup({}), true);
    Game().Wait(0.1);
    // Closes the popup a tenth of a second after it opened, so hiding and showing the HUD come
    // close together and the later request has to win.
    popups->Hide(PopupType::GeneralInfo, nullptr);
    Game().Wait(1.5);
    EXPECT_TRUE(Game().Look().HasButton("RollButton"));
}

} // namespace
} // namespace kelmora
