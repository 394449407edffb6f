/*
 * Runs the content commands that photograph prefabs and templates, then decodes the PNG files they
 * write and examines the pixels. Each test picks its scene before it first asks for the game. What
 * cannot be seen must raise an error and leave no file behind.
 */
#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/screen.hpp"
#include "tests/support/game_test.hpp"
#include "tools/content/content_commands.hpp"

namespace kelmora {
namespace {

class EditorToolsTest : public GameTest {
protected:
    Bitmap Written(const std::string& name) {
        // Throws if the file is missing or cannot be decoded, so a command that wrote nothing
        // fails the test here.
        return Bitmap::Decode(Files::ReadBytes(Output.Path() / name).value()).value();
    }

    TemporaryFolder Output;
};

TEST_F(EditorToolsTest, AnIconHasSoftEdgesWithoutADarkFringe) {
    Launch.FirstScene = "IconRenderer";
    ContentCommands::RenderIcon(Game(), "board/tiles/empty", Output.Path());
    const Bitmap icon = Written("empty.png");

    EXPECT_EQ(icon.At(0, 0), (Color32{0, 0, 0, 0}));
    // Blue stands in for brightness. Had the edges been mixed with a black background, a half
    // transparent pixel next to a solid 200 would have a blue of about 100, far below the margin
    // of 12 allowed at the end. Very faint pixels, with an alpha of 32 or less, are left out.
    uint8_t darkestSolid = UINT8_MAX;
    std::vector<uint8_t> edge;
    for (const Color32 pixel : icon.Pixels()) {
        if (pixel.A == UINT8_MAX) {
            darkestSolid = std::min(darkestSolid, pixel.B);
        } else if (pixel.A > 32) {
            edge.push_back(pixel.B);
        }
    }
    // Without a single solid pixel the value would still be at its starting maximum. The next
    // check also keeps the minimum from being taken of an empty list.
    EXPECT_LT(darkestSolid, UINT8_MAX);
    ASSERT_GT(edge.size(), 50u);
    EXPECT_GE(std::ranges::min(edge), darkestSolid - 12);

    // The aeroplane waits out of sight until it flies.
    EXPECT_THROW(ContentCommands::RenderIcon(Game(), "board/airplane", Output.Path()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(Output.Path() / "airplane.png"));
}

TEST_F(EditorToolsTest, ASnapshotHasTheScreensSizeAndLosesItsBlack) {
    Launch.FirstScene = "TemplateSnapshot";
    ContentCommands::Snapshot(Game(), "", Output.Path());
    const Bitmap picture = Written("Glass.png");

    EXPECT_EQ(picture.Size(), Screen::Size());
    EXPECT_EQ(picture.At(0, 0).A, 0);
    EXPECT_TRUE(std::ranges::any_of(picture.Pixels(), [](Color32 pixel) { return pixel.A == UINT8_MAX; }));
}

TEST_F(EditorToolsTest, ASnapshotWaitsForWhatPopsUpAndRefusesWhatCannotBeSeen) {
    Launch.FirstScene = "TemplateSnapshot";
    ContentCommands::Snapshot(Game(), "board/pawn", Output.Path());
    const Bitmap pawn = Written("pawn.png");
    // A pawn that had not popped up yet would leave few solid pixels or none.
    EXPECT_GT(std::ranges::count_if(pawn.Pixels(), [](Color32 pixel) { return pixel.A == UINT8_MAX; }), 1000);

    EXPECT_THROW(ContentCommands::Snapshot(Game(), "board/airplane", Output.Path()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(Output.Path() / "airplane.png"));
}

} // namespace
} // namespace kelmora
