/*
 * Plays the hospital mini-game in a running game and checks what its rolls cost, what stands in
 * the scene and how it fits on screens of three shapes. The fixture launches straight into the
 * hospital, and chance is steered by seeding the shared generator before the button is pressed.
 * Results are read from the visible texts, from nodes found by path and from the progression
 * record once the main board is back.
 */
#include "board/hospital/hospital_view.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/ui_space.hpp"
#include "player/progression/progression_service.hpp"
#include "tests/support/game_test.hpp"
#include "ui/roll_button/ix_button.hpp"

namespace kelmora {
namespace {

using testing::Contains;

class HospitalTest : public GameTest {
protected:
    HospitalTest() { Launch.FirstScene = "Hospital"; }

    /// Presses the button with chance set to give that number, and waits until it is judged.
    void Roll(int number) {
        // The button is hidden while a roll is being judged, so a second call has to wait here for
        // its return.
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
        uint64_t seed = 0;
        // Tries seeds 1, 2, 3 and so on until the first draw gives the wanted number. The draw in
        // the condition uses up that number, hence the second seeding below. This holds only while
        // the click's own first draw uses the same range.
        do {
            Random::Seed(++seed);
        } while (Random::Range(1, 11) != number);
        Random::Seed(seed);
        Scenes::Find<IXButton>()->Clicked.Raise(false);
        Game().Wait(0.6);
    }

    void WaitForBoard() {
        Game().WaitUntil([] { return Services::Get<IViewManager>()->CurrentView() == ViewType::Board; }, 5);
        Game().Wait(1);
    }

    static UserProgression& Record() { return *Services::Get<IProgressionService>()->Get(); }
    static bool Shows(std::string_view path) { return static_cast<bool>(Scenes::Find(path)); }
};

TEST_F(HospitalTest, ThreeLowRollsCostCoinsAndABackwardTurn) {
    Roll(1);
    // Set after the first roll and far from zero, so that the loss shows as a plain difference:
    // 8000 - 5000 = 3000.
    Record().Set(StatsType::Coins, 8000);
    EXPECT_THAT(Game().Look().Texts, Contains("2 attempts left"));
    EXPECT_FALSE(Game().Look().HasButton("RollButton"));
    Roll(6);
    EXPECT_THAT(Game().Look().Texts, Contains("1 attempt left"));
    EXPECT_FALSE(Shows("RagDoll0"));
    Roll(6);
    Game().Wait(2);
    EXPECT_TRUE(Shows("RagDoll0"));
    EXPECT_FALSE(Game().Look().HasButton("RollButton"));

    WaitForBoard();
    EXPECT_EQ(Record().Value(StatsType::Coins), 3000);
    EXPECT_EQ(Record().Value(StatsType::BackwardTurns), 1);
}

TEST_F(HospitalTest, ASevenAtTheLastAttemptCostsNothing) {
    Roll(3);
    Record().Set(StatsType::Coins, 8000);
    Roll(5);
    Roll(7);
    // Markers count from 0: Marker1 belongs to the second roll, the 5, and Marker2 to the third,
    // the 7.
    EXPECT_TRUE(Shows("Marker1/RedCross"));
    EXPECT_TRUE(Shows("Marker2/GreenTick"));

    WaitForBoard();
    EXPECT_EQ(Record().Value(StatsType::Coins), 8000);
    EXPECT_EQ(Record().Value(StatsType::BackwardTurns), 0);
}

TEST_F(HospitalTest, ThePatientAndTheStaffAreShorterThanTheDoor) {
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
    const MeshRenderer& grounds = *Scenes::Find("Grounds")->Get<MeshRenderer>();
    const auto& parts = grounds.GetModel()->Parts;
    const auto door = std::ranges::find(parts, "Door", &Model::Part::Name);
    ASSERT_NE(door, parts.end());
    // Starts from a real surface, not from an empty box, which could pull the origin into the
    // union. The union is taken in model space and brought into the world once, so that the height
    // compares with WorldBounds below.
    Bounds doorBox = door->Surfaces.front().Geometry->Box();
    for (const Surface& surface : door->Surfaces) {
        doorBox.Encapsulate(surface.Geometry->Box());
    }
    const float doorHeight = doorBox.Transformed(grounds.GetNode().WorldMatrix()).Size.y;
    // Over a whole hop and sway.
    std::map<std::string, float> tallest;
    for (int frame = 0; frame < 120; ++frame) {
        Game().RunFrames(1);
        for (const char* who : {"Patient", "Staff0", "Staff1"}) {
            const float height = Scenes::Find(who)->Get<MeshRenderer>()->WorldBounds().Size.y;
            // A name's first lookup inserts 0, so the first frame's height replaces it.
            tallest[who] = std::max(tallest[who], height);
        }
    }
    for (const auto& [who, height] : tallest) {
        EXPECT_LT(height, doorHeight) << who;
    }
}

TEST_F(HospitalTest, TheHelicopterShowsBetweenTheBannerAndTheRollButtonAtEveryShape) {
    for (const Vec2i size : {Vec2i{768, 1024}, Vec2i{540, 1170}, Vec2i{432, 1008}}) {
        // The launch options are changed between stopping the game and the next wait, which needs
        // a game running at the new size.
        StopGame();
        Launch.Size = size;
        Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
        Game().Wait(1);
        // An inverted, empty range: the first projected corner replaces both ends.
        Vec2 low(std::numeric_limits<float>::infinity());
        Vec2 high = -low;
        for (const char* part : {"Helicopter", "Helicopter/Rotor"}) {
            const Bounds box = Scenes::Find(part)->Get<MeshRenderer>()->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the corner number pick the sides: 5 is binary 101 and gives
                // (1, -1, 1). All eight corners are needed, as under perspective any of them can
                // be the outermost on the screen.
                const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
                const Vec2 point = Camera::Main()->WorldToScreen(box.Center + box.Size * 0.5f * sign);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        const Rect banner = UiSpace::ScreenRect(Scenes::Find("Instruction")->GetRect());
        const Rect roll = UiSpace::ScreenRect(Scenes::Find("RollButton")->GetRect());
        // Screen y grows upwards here: the helicopter's top must stay under the banner's lower
        // edge, and its bottom above the button's upper edge.
        EXPECT_LT(high.y, banner.Min.y) << size.x << "x" << size.y;
        EXPECT_GT(low.y, roll.Max().y) << size.x << "x" << size.y;
    }
}

} // namespace
} // namespace kelmora
