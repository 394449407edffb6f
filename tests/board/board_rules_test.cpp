/*
 * Checks the board's rules without a running game: the defaults of an area file, searches round
 * the loop, and the mapping between tile types and quiz categories. The loader tests read small
 * made-up areas into one shared context. The search tests build boards that have nothing but tile
 * types, and draw repeatedly where the answer is random.
 */
#include "board/model/board_file.hpp"
#include "board/model/tile_type_extensions.hpp"
#include "board/service/impl/board_definition_loader.hpp"
#include "board/service/impl/board_query_handler.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

using enum TileType;
using BoardRulesTest = EngineTest;

// Indexes missing from the map become Empty, and those at or beyond tileCount are ignored.
BoardQueryHandler QueriesOn(int tileCount, const std::map<int, TileType>& special) {
    const auto context = std::make_shared<BoardContext>();
    for (int index = 0; index < tileCount; ++index) {
        context->Tiles.push_back({.Type = special.contains(index) ? special.at(index) : Empty});
    }
    return BoardQueryHandler(context);
}

// Collects what a random draw can give. If nine results were equally likely, 200 draws would miss
// one of them less than once in a billion runs.
std::set<int> Outcomes(const std::function<int()>& draw) {
    std::set<int> outcomes;
    for (int attempt = 0; attempt < 200; ++attempt) {
        outcomes.insert(draw());
    }
    return outcomes;
}

TEST_F(BoardRulesTest, AFileGetsItsDefaultsAndAFaultyOneLeavesTheBoardAlone) {
    AddAsset("NewAreas/Area_70.json", R"({"Tiles":[{"Type":2},{"Type":99,"Scale":{"X":2}}],"Upgrades":[{"Id":"70_0"}],
                                          "Bounds":{"Offset":{"X":3}},"Other":1})");
    AddAsset("NewAreas/Area_71.json", R"({"Tiles":{}})");
    const auto context = std::make_shared<BoardContext>();
    BoardDefinitionLoader loader;
    loader.Initialize(context);

    loader.Load(70).Result();
    // Area 71 has an object where the tile list belongs, and area 72 has no file. Both must fail
    // before they touch the context, which is checked for area 70's values below.
    EXPECT_ANY_THROW(loader.Load(71).Result());
    EXPECT_ANY_THROW(loader.Load(72).Result());

    ASSERT_EQ(context->TileCount(), 2);
    EXPECT_EQ(Vec3(context->Tiles[0].Scale), Vec3(1));
    // A missing Scale gives a tile 1 on each axis, but a Scale that names only X leaves the others
    // at 0.
    EXPECT_EQ(Vec3(context->Tiles[1].Scale), Vec3(2, 0, 0));
    EXPECT_EQ(static_cast<int>(context->Tiles[1].Type), 99);
    // A landmark's missing scale is 0, unlike a tile's.
    EXPECT_EQ(Vec3(context->Upgrades.at(0).Scale), Vec3(0));
    EXPECT_EQ(Vec3(context->Bounds.Offset), Vec3(3, 0, 0));
    EXPECT_EQ(Vec3(context->Bounds.Scale), Vec3(1.2f, 0, 1.2f));
}

TEST_F(BoardRulesTest, SearchesGoForwardsRoundTheLoop) {
    const auto queries = QueriesOn(40, {{0, Start}, {5, Chance}, {8, ContinentAny}, {20, ContinentAntarctica}});
    // The search begins on the given tile itself, and from 39 it wraps to 0 and goes on to 5.
    EXPECT_EQ(queries.GetNextTileOfType(5, Chance), 5);
    EXPECT_EQ(queries.GetNextTileOfType(39, Chance), 5);
    EXPECT_EQ(queries.GetNextTileOfType(6, Bonus), -1);
    // ContinentAny asks for a particular continent, so the tile at 8, which has that very type, is
    // passed over.
    EXPECT_EQ(queries.GetNextTileOfType(6, ContinentAny), 20);
    // Here the given tile is left out, and the start at 0 is skipped although it is not Empty.
    EXPECT_EQ(queries.GetNextNonEmptyTile(20), 5);

    const auto any = [](const TileState&) { return true; };
    // The range is 1 to 9 tiles ahead: 36 to 44, which wraps to 36 to 39 and 0 to 4.
    EXPECT_EQ(Outcomes([&] { return queries.GetRandomMatchingTileInRollRange(35, any); }),
              (std::set{36, 37, 38, 39, 0, 1, 2, 3, 4}));
    // The given tile is left out of the draw, so with two tiles, as below, nothing remains and the
    // answer is -1.
    EXPECT_EQ(Outcomes([] { return QueriesOn(4, {{0, Start}}).GetRandomEmptyTile(2); }), (std::set{1, 3}));
    EXPECT_EQ(QueriesOn(2, {{0, Start}}).GetRandomEmptyTile(1), -1);
    EXPECT_EQ(QueriesOn(0, {}).GetRandomEmptyTile(0), -1);
    EXPECT_EQ(QueriesOn(0, {}).GetRandomMatchingTileInRollRange(0, any), -1);
}

TEST(TileTypeTest, EveryQuizCategoryHasItsTileAndOtherTilesAreRefusedOrPlain) {
    using namespace TileTypeExtensions;
    for (const auto& [category, name] : Enumerators<IxQuizCategory>) {
        const TileType tile = ToTileType(category);
        EXPECT_EQ(ToQuizCategory(tile), category) << name;
        // None maps to Empty, which has no theme, banner or title to ask for.
        if (category != IxQuizCategory::None) {
            EXPECT_NE(ToThemeName(tile), ThemeName::Default) << name;
            EXPECT_NO_THROW(ToBannerType(tile); ToTileTitle(tile)) << name;
        }
    }
    EXPECT_EQ(ToTileType(IxQuizCategory::None), Empty);
    // This tile shares its category with Flags, so going there and back does not return to it.
    EXPECT_EQ(ToTileType(ToQuizCategory(LocationMiniGameQuiz)), Flags);
    EXPECT_EQ(ToHostImagePath(ContinentNorthAmerica), "Assets/Images/MiniGames/host_avatar_north_america");
    // Has no portrait of its own and gets the general one.
    EXPECT_EQ(ToHostImagePath(ContinentAntarctica), "Assets/Images/MiniGames/host_avatar_general");
    EXPECT_THROW(ToBannerType(Chance), std::invalid_argument);
    EXPECT_THROW(ToTileTitle(LocationMiniGameQuiz), std::out_of_range);
    EXPECT_FALSE(HasInterestingEvent(Distance));
    EXPECT_TRUE(HasInterestingEvent(Unknown));
}

} // namespace
} // namespace kelmora
