#include "engine/files/files.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tasks/worker.hpp"
#include "platform/settings/settings_store.hpp"
#include "tests/support/game_test.hpp"
#include "tools/drive/commands.hpp"

#include <thread>

namespace kelmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriveTest : public GameTest {
protected:
    DriveTest() { Launch.FirstScene = "Test"; }

    std::string Run(std::string_view line) { return RunCommand(Game(), line); }
};

/// Saves twice in a row when the game ends, as a save followed by its upload would.
class LastWords final : public Component {
public:
    /// As long as a busy machine may take for it.
    std::chrono::milliseconds FirstSave{0};

private:
    void OnApplicationQuit() override { Save(); }

    Task<> Save() {
        const int first = co_await Worker::Run([slow = FirstSave] {
            std::this_thread::sleep_for(slow);
            return 1;
        });
        Settings().SetInt("LastWords", co_await Worker::Run([first] { return first + 1; }));
    }
};

TEST_F(DriveTest, APointFromLookReachesItsButtonAlsoBetweenBars) {
    Launch.Size = {900, 600};
    Run("wait 0.5");
    const Sight before = Game().Look();
    ASSERT_TRUE(before.HasButton("PopupButton"));
    const Vec2i point = before.FindButton("PopupButton")->Position;
    EXPECT_NEAR(point.x, 450, 1);
    EXPECT_GT(point.y, 400);
    EXPECT_THAT(Run("look"), HasSubstr(fmt::format(R"("label":"KIT","x":{},"y":{}}})", point.x, point.y)));

    const auto file = Home.Path() / "a shot.png";
    EXPECT_EQ(Run("shot " + file.string()), R"({"ok":true})");
    const Bitmap shot = Bitmap::Decode(Files::ReadBytes(file).value()).value();
    EXPECT_EQ(shot.Size(), Vec2i(900, 600));
    EXPECT_LT(shot.At(100, 595).R, 50);
    EXPECT_GT(shot.At(300, 595).R, 200);

    Run(fmt::format("tap {} {}", point.x, point.y));
    Run("wait 0.5"); // The popup springs open.
    Game().TapButton("CloseButton", 2);
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("KIT"); }, 2);
}

TEST_F(DriveTest, ABadCommandIsAnsweredAndRunsNoFrame) {
    for (const char* line : {"", "jump", "wait", "wait -1", "wait nan", "wait 1e99", "tap 1", "tap a b", "key Q",
                             "focus maybe", "frames 0", "type", "shot /dev/null/a.png", "quit now"}) {
        EXPECT_THAT(Run(line), StartsWith(R"({"error":")")) << line;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    Run("wait 2");
    EXPECT_EQ(Time::FrameCount(), 120);
}

// Also when a save takes longer than a quit waits for requests.
TEST_F(DriveTest, AGameThatQuitsByItselfFinishesItsSavesHoweverLongTheyTake) {
    Game();
    for (const std::chrono::milliseconds firstSave : {std::chrono::milliseconds(0), std::chrono::milliseconds(2500)}) {
        SCOPED_TRACE(firstSave.count());
        Run("wait 0.5"); // The first scene has loaded, and the saver is not left behind with the one before.
        Settings().SetInt("LastWords", 0);
        Node::Create("Saver")->Add<LastWords>()->FirstSave = firstSave;
        Engine::Current().RequestQuit();
        EXPECT_EQ(Run("wait 5"), R"({"quit":true})");
        RestartGame();
        EXPECT_EQ(Settings().GetInt("LastWords"), 2);
    }
}

} // namespace
} // namespace kelmora
