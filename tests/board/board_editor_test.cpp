/*
 * Checks how tiles become an ordered loop, from the pathfinder to the level editor's saved file
 * and the fallback board. The editor tests launch the LevelEditor scene, save its layout and load
 * it with the loader that the game's boards use, or drive the pawn with keys. Both kinds of board
 * are checked tile by tile for a closed ring.
 */
#include "board/editor/shoelace_pathfinder.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/service/impl/fallback_board_loader.hpp"
#include "board/tiles/tile.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/game_test.hpp"
#include "tools/content/content_commands.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

class PathfinderTest : public EngineTest {
protected:
    Ref<Tile> Lay(const std::string& kind, float x, float z) {
        return Resources().Get<Template>("board/tiles/" + kind)->Instantiate<Tile>(Root, Vec3(x, 0, z), NO_ROTATION);
    }

    Ref<Node> Root = Node::Create("Tiles");
};

TEST_F(PathfinderTest, TheLoopRunsClockwiseFromTheStartWhicheverWayItWasFound) {
    const auto east = Lay("empty", 1, 0);
    const auto corner = Lay("empty", 1, 1);
    const auto north = Lay("empty", 0, 1);
    const auto start = Lay("start", 0, 0);
    // These two lie only 0.1 from the start, nearer than its real neighbours at 1, so they would
    // get into the path if a disabled component or an inactive node were not passed over.
    Lay("empty", 0.1f, 0)->SetEnabled(false);
    Lay("empty", 0, 0.1f)->SetActive(false);
    EXPECT_THAT(ShoelacePathfinder::FindPath(*Root), ElementsAre(start, north, corner, east));
    // Changes the order in which the tiles are found, but not where they lie, so the path must
    // stay the same.
    north->GetNode().SetAsFirstSibling();
    EXPECT_THAT(ShoelacePathfinder::FindPath(*Root), ElementsAre(start, north, corner, east));

    // Without a start the loop still runs clockwise, now from north, the first sibling.
    start->SetActive(false);
    EXPECT_THAT(ShoelacePathfinder::FindPath(*Root), ElementsAre(north, corner, east));
}

class BoardEditorTest : public GameTest {
protected:
    BoardEditorTest() { Launch.FirstScene = "LevelEditor"; }

    TemporaryFolder Output;
};

TEST_F(BoardEditorTest, ASavedBoardLoadsAsTheSameClockwiseLoop) {
    ContentCommands::SaveBoard(Game(), Output.Path() / "NewAreas");
    // As the asset build does.
    std::filesystem::rename(Output.Path() / "NewAreas/Area_0.json.txt", Output.Path() / "NewAreas/Area_0.json");
    // The mounted folder comes before the built assets, so Load(0) reads the file just saved and
    // not the built area 0.
    Resources().Mount(OpenAssetFolder(Output.Path()));
    const auto board = std::make_shared<BoardContext>();
    BoardDefinitionLoader loader;
    loader.Initialize(board);
    loader.Load(0).Result();

    ASSERT_EQ(board->TileCount(), 36);
    EXPECT_EQ(board->Tiles[0].Type, TileType::Start);
    EXPECT_EQ(board->Tiles[3].Type, TileType::ContinentAfrica);
    // Fixes the direction: an anticlockwise loop would have the start's other neighbour at index
    // 1.
    EXPECT_EQ(Vec3(board->Tiles[1].Position), Vec3(-0.5f, 0, -3));
    for (int i = 0; i < board->TileCount(); ++i) {
        // Around wraps, so the last step, from tile 35 to tile 0, is measured too and proves the
        // ring closed.
        const Vec3 next = board->Tiles[board->Around(i, 1)].Position;
        EXPECT_FLOAT_EQ(glm::distance(Vec3(board->Tiles[i].Position), next), 0.5f) << i;
    }
    ASSERT_EQ(board->Upgrades.size(), 5u);
    EXPECT_EQ(board->Upgrades[2].Id, "0_2");
}

TEST_F(BoardEditorTest, AFaultyLayoutIsNotWritten) {
    Game().RunFrames();
    // One millimetre off is enough for the save to be refused.
    Scenes::Find("Tiles")->SetPosition({0, 0, 0.001f});
    EXPECT_THROW(ContentCommands::SaveBoard(Game(), Output.Path()), std::runtime_error);
    Scenes::Find("Tiles")->SetName("Renamed");
    EXPECT_THROW(ContentCommands::SaveBoard(Game(), Output.Path()), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(Output.Path()));
}

TEST_F(BoardEditorTest, DigitsWalkThePawnRoundTheLoop) {
    Game().Wait(1);
    // The digits add up to 37, which on the 36 tiles is once round and one further: tile 1, at
    // (-0.5, 0, -3). U must add no steps.
    for (const Key key : {Key::Digit9, Key::Digit9, Key::Digit9, Key::Digit7, Key::U, Key::Digit3}) {
        Game().Press(key);
    }
    Game().Wait(2);
    const Vec3 position = Scenes::Find<PlayerPawn>()->GetNode().Position();
    EXPECT_NEAR(position.x, -0.5f, 0.001f);
    EXPECT_NEAR(position.z, -3, 0.001f);
}

using FallbackBoardTest = EngineTest;

TEST_F(FallbackBoardTest, IsAClosedRingWhoseSpecialTilesCanBeReplaced) {
    const auto board = std::make_shared<BoardContext>();
    FallbackBoardLoader loader;
    loader.Initialize(board);
    Await(loader.Load(0));
    // A second load replaces the first: 41 tiles are expected, not 82.
    Await(loader.Load(7));
    ASSERT_EQ(board->TileCount(), 41);
    EXPECT_EQ(board->Upgrades.size(), 8u);
    for (int i = 0; i < board->TileCount(); ++i) {
        const Vec3 next = board->Tiles[board->Around(i, 1)].Position;
        EXPECT_NEAR(glm::distance(Vec3(board->Tiles[i].Position), next), 0.5f, 0.1f) << i;
    }

    loader.ReplaceSpecialTilesWith(TileType::Flags);
    EXPECT_EQ(std::ranges::count(board->Tiles, TileType::Flags, &TileState::Type), 15);
    EXPECT_EQ(board->Tiles[0].Type, TileType::Start);
}

} // namespace
} // namespace kelmora
