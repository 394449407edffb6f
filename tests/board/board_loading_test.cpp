/*
 * Plays the launched game from the splash to the board, then reloads, leaves and tours that board.
 * BoardStartTest begins as a new player would, while the other tests use the BoardTest fixture,
 * which has already finished the onboarding. They act through taps, raised events and the pin, and
 * then compare the scene, the stats and the log. Much of this looks for leftovers: listeners,
 * tiles or tours of a board that is gone would pay twice or show up in a count.
 */
#include "board/model/state_mappers.hpp"
#include "board/registries/board_registries.hpp"
#include "board/tiles/tile_swap_controller.hpp"
#include "engine/animation/spline_container.hpp"
#include "engine/graphics/texture.hpp"
#include "frame/views/view_manager.hpp"
#include "player/upgrades/upgrade_controller.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "tests/board/board_test.hpp"
#include "ui/splash/splash_context.hpp"
#include "world/areas/area_service.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {
namespace {

using BoardLoadingTest = BoardTest;

// Does without BoardTest's SetUp, which would close the welcome popup and complete the onboarding
// that these tests need to see.
class BoardStartTest : public GameTest {};

TEST_F(BoardStartTest, TheSplashLeadsToTheBoard) {
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; });
    // Taken once the splash is up, so that decodes from before it do not count.
    const int64_t decodedBefore = Texture::MainThreadDecodes();
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("StartButton"); });
    // The splash readies the board's art on a worker.
    EXPECT_EQ(Texture::MainThreadDecodes() - decodedBefore, 0);
    Game().Wait(0.6);
    Game().TapButton("StartButton");
    const Sight board = Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
    EXPECT_EQ(board.View, "Board");
    EXPECT_TRUE(board.HasText("25/25"));
    EXPECT_FALSE(Scenes::Find("BoardPreloader"));

    RecordAccess::SetStat(StatsType::Coins, 1'000'000);
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("Time to explore!"); }, 1);
}

TEST_F(BoardStartTest, TheExplorationHintPointsOnlyAtAShownButtonAndNeverFollowsTheFirstLandmark) {
    Launch.FirstScene = "Board";
    const auto seesHint = [this] { return Game().Look().HasText("Time to explore!"); };
    Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("OnboardingWelcomeMessage"); });
    // The welcome keeps the HUD away.
    RecordAccess::SetStat(StatsType::Coins, 1'000'000);
    Game().Wait(1);
    EXPECT_FALSE(seesHint());
    Game().TapButton("StartButton");
    Game().TapButton("ExploreButton");
    Game().Wait(1);
    // Each raise uses a new amount, so that it is a real change. Here the explore button has been
    // tapped, and the hint must not appear.
    RecordAccess::SetStat(StatsType::Coins, 2'000'000);
    Game().Wait(1);
    EXPECT_FALSE(seesHint());

    const std::string first = Services::Get<IAreaService>()->Get(0)->Upgrades.at(0)->Id;
    Services::Get<IUpgradeService>()->AcquireUpgradeWithId(first);
    Game().Wait(1);
    EXPECT_FALSE(seesHint());
    // Brings the HUD back, so that only the landmark acquired above can be what holds the hint off
    // at 3,000,000 coins.
    Events::Board::ShowBoardHud.Raise();
    Game().Wait(1);
    RecordAccess::SetStat(StatsType::Coins, 3'000'000);
    Game().Wait(1);
    EXPECT_FALSE(seesHint());
}

// Quizzes, purses and cards pay as their popup closes, while the HUD is still away.
TEST_F(BoardStartTest, TheExplorationHintFollowsCoinsPaidAsAPopupCloses) {
    Launch.FirstScene = "Board";
    Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("OnboardingWelcomeMessage"); });
    // Pays from inside the dismissal signal, so the coins change before the HUD is back and the
    // hint has to follow later.
    Services::Get<IOnboardingService>()->OnboardingMessageDismissed.Add(
        [] { RecordAccess::SetStat(StatsType::Coins, 1'000'000); });
    Game().Wait(1);
    Game().TapButton("StartButton");
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("Time to explore!"); }, 1);
}

TEST_F(BoardLoadingTest, LeavingInTheMiddleOfAWalkAndComingBackLeavesOneOfEverything) {
    Pin()->Move(10);
    Game().Wait(0.3);
    Services::Get<IViewManager>()->LoadView(ViewType::Splash, std::make_shared<SplashContext>(1.0f));
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; });
    // Raised while the splash is shown: a listener left over from the board would react, and the
    // coins would no longer be 0.
    Events::Board::PlayerStoppedOnTile.Raise(1);
    Events::ToggleCameraLock.Raise(true);
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
    EXPECT_EQ(Stat(StatsType::Coins), 0);

    // One step leads to tile 11, so the broken-off walk of 10 had already been recorded in full. A
    // second set of listeners would double the 1000 coins and the logged landing.
    Walk(1);
    EXPECT_EQ(Stat(StatsType::CurrentTileIndex), 11);
    EXPECT_EQ(Stat(StatsType::Coins), 1000);
    EXPECT_EQ(Logged.Count("RollService - Landed"), 1);
}

TEST_F(BoardLoadingTest, TheEndOfTheLastAreaIsAnnouncedAtEachStart) {
    // The record must be changed before Restart, as the announcement is made when the board
    // starts. Area 3 is the last one, and all its landmarks are unlocked.
    Record().AreaInfo.Id = 3;
    Record().AreaInfo.UnlockedUpgrades = {"3_0", "3_1", "3_2", "3_3", "3_4"};
    Restart();
    EXPECT_TRUE(Sees("All Done!"));
    Game().TapButton("Got it!");
    Game().WaitToSee([](const Sight& sight) { return sight.Popups.empty() && sight.HasButton("RollButton"); }, 2);
    EXPECT_FALSE(Logged.Has("Trying to show already active popup"));
}

TEST_F(BoardLoadingTest, EveryAreaReplacesTheOneBeforeAndASavedIndexBeyondItIsClamped) {
    // Ends with area 0, so the first board is also loaded again after the others.
    for (const int areaId : {1, 2, 3, 0}) {
        SCOPED_TRACE(areaId);
        // Set before each load, as loading clamps it: on a board of 36 tiles, 57 becomes 35.
        SetStat(StatsType::CurrentTileIndex, 57);
        Load(areaId);
        const BoardFile file = FileOf(areaId);
        const auto tiles = Scenes::FindAll<Tile>();
        ASSERT_EQ(tiles.size(), file.Tiles.size());
        for (const Ref<Tile>& tile : tiles) {
            const TileState placed = TileMapper::MapTileState(*tile);
            EXPECT_EQ(placed.Type, file.Tiles[tile->TileIndex()].Type);
            EXPECT_EQ(Vec3(placed.Position), Vec3(file.Tiles[tile->TileIndex()].Position));
        }
        // Landmarks that are not active count as well, so one left over from the area before
        // cannot hide.
        EXPECT_EQ(Scenes::FindAll<UpgradeController>(Inactive::Include).size(), file.Upgrades.size());
        // What the board readies of its landmarks is what the bar and the button show.
        for (const BoardUpgradeInfo& upgrade :
             Resources().Get<BoardUpgradesRegistry>(BoardUpgradesRegistry::KeyOf(areaId))->Upgrades) {
            EXPECT_EQ(upgrade.Icon, Services::Get<IUpgradeService>()->GetUpgradeCardSpriteResource(upgrade.Id()));
        }
        // A quarter of the tiles, rounded up: 36 tiles give 9 knots and 37 give 10.
        EXPECT_EQ(CurrentBoard()->Tiles()->GetSpline()->KnotCount(), (std::ssize(tiles) + 3) / 4);
        EXPECT_EQ(Stat(StatsType::CurrentTileIndex), std::ssize(tiles) - 1);
    }
    const auto isEnvironment = [](const Ref<Node>& node) { return node->Name() == "Environment"; };
    EXPECT_EQ(std::ranges::count_if(Scenes::Active().TopNodes(), isEnvironment), 1);

    // One set of events is left, and it pays once.
    Walk(2);
    EXPECT_EQ(Stat(StatsType::Coins), 11000);
}

TEST_F(BoardLoadingTest, AnAreasRegistryComesFirstAndATypeWithoutATemplateFailsTheLoad) {
    // Start is listed twice and the first entry wins, so the start tile is built as a bonus tile.
    // Hospital is not listed, yet is still found below, so other types fall back to the common
    // registry.
    Override("Boards/BoardRegistry_0.json", R"({"Tiles":[{"Type":"Start","Template":"board/tiles/bonus"},
                                                         {"Type":"Start","Template":"board/tiles/chance"}]})");
    // Drops what the fixture's own board load has logged, so that the count below covers the ring
    // alone.
    Logged.Clear();
    LoadRing("S.xH.x");
    EXPECT_EQ(TileAt(0)->GetTileType(), TileType::Bonus);
    EXPECT_EQ(TileAt(3)->GetTileType(), TileType::Hospital);
    // The ring has two such tiles, but the missing event is reported once for the type.
    EXPECT_EQ(Logged.Count("Event type ContinentAntarctica has no implementation."), 1);
    EXPECT_TRUE(Logged.Has("Initialized events: StartTileBoardEvent, EmptyTileBoardEvent, HospitalTileBoardEvent"));
    // Area 1 gets its normal start tile, so area 0's registry must not outlive its board.
    Load(1);
    EXPECT_EQ(TileAt(0)->GetTileType(), TileType::Start);

    // The definition loader accepts type 99; the load fails only when a tile has to be built for
    // it.
    Override(BoardFile::ResourceName(0), R"({"Tiles":[{"Type":2},{"Type":99}]})");
    EXPECT_THROW(Load(0), std::out_of_range);
}

TEST_F(BoardLoadingTest, TheTourBringsEachNewTileBackAndThenTheControls) {
    constexpr int FLAGS = 3;
    constexpr int CHANCE = 4;
    const auto tiles = CurrentBoard()->Tiles();
    tiles->ToggleSwapTile(FLAGS, true);
    // The repeated call is logged and changes nothing, so the tour below still has one stop for
    // this tile.
    tiles->ToggleSwapTile(FLAGS, true);
    tiles->ToggleSwapTile(CHANCE, true);
    EXPECT_EQ(Logged.Count("Swap tile at index 3 already exists."), 1);

    // The unknown 999 is logged and skipped without a stop of its own: the camera is at tile 3
    // after 2.9 seconds, and tile 4 is back by 5.9.
    Events::Board::ShowNewTiles.Raise({10, 999, 50});
    EXPECT_TRUE(Logged.Has("Failed to find new tile of type Unknown"));
    Game().Wait(2.9);
    EXPECT_LT(glm::distance(FollowPoint(), TileAt(FLAGS)->GetNode().Position()), 0.001f);
    EXPECT_TRUE(TileAt(FLAGS)->IsActiveAndEnabled());
    EXPECT_FALSE(TileAt(CHANCE)->IsActiveAndEnabled());
    Game().Wait(3);
    EXPECT_TRUE(TileAt(CHANCE)->IsActiveAndEnabled());
    EXPECT_TRUE(IsInputLocked);
    Game().Wait(2);
    EXPECT_FALSE(IsInputLocked);
    // Inactive tiles are included, so a swap tile left behind by the tour would make the counts
    // differ.
    EXPECT_EQ(Scenes::FindAll<Tile>(Inactive::Include).size(), tiles->GetAllTiles().size());
    EXPECT_LT(glm::distance(FollowPoint(), Pin()->GetPosition()), 0.001f);

    // A board that is cleared in the middle of a tour sees no more of it.
    Events::Board::ShowNewTiles.Raise({10});
    // The tour is still under way here. The wait gives it time to go on, which it must not do once
    // its tiles are gone.
    CurrentBoard()->Clear();
    Game().Wait(4);
    EXPECT_FALSE(Scenes::Find<TileSwapController>());
}

} // namespace
} // namespace kelmora
