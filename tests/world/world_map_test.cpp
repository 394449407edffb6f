/*
 * Opens the world map popup directly through the popup manager, both for browsing cities and for a
 * flight between two of them. The fixture hides the Hud, records the input lock from its event and
 * counts how often the popup reports being closed, and the tests check these against time and the
 * texts on screen.
 */
#include "engine/scene/scenes.hpp"
#include "frame/events/events.hpp"
#include "frame/services/services.hpp"
#include "tests/support/game_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/world_map/world_map_popup_context.hpp"

namespace kelmora {

namespace {

class WorldMapTest : public GameTest {
protected:
    void SetUp() override {
        Launch.FirstScene = "Test";
        Game().Wait(1);
        Scenes::Find("Hud")->SetActive(false);
        Events::ToggleInputLock.Add(&Listener, [this](bool isLocked) { IsLocked = isLocked; });
    }

    // The default of -1 means no flight, so the map just opens at the current city.
    void Open(int current, int travelTo = -1) {
        const auto context = std::make_shared<WorldMapPopupContext>();
        context->CurrentLocationId = current;
        context->TravelToIndex = travelTo;
        context->OnClosed.Add([this] { ++Closings; });
        Services::Get<IPopupManager>()->Show(context, false);
    }

    Object Listener;
    bool IsLocked = false;
    int Closings = 0;
};

TEST_F(WorldMapTest, ATapOnACityTellsOfItAndContinueCloses) {
    Open(0);
    Game().Wait(1);
    Game().TapButton("Kitz");
    Game().Wait(1);
    EXPECT_TRUE(Game().Look().HasText("Play more to unlock this location"));
    EXPECT_FALSE(Game().Look().FindButton("Continue"));

    Game().TapButton("Paris");
    Game().Wait(1);
    EXPECT_TRUE(Game().Look().HasText("Current progress"));
    Game().TapButton("Continue");
    EXPECT_EQ(Closings, 1);
}

TEST_F(WorldMapTest, EachFlightLocksInputForNineSecondsAndClosesOnce) {
    for (const int to : {1, 2}) {
        Open(to - 1, to);
        // The lock must still hold just before nine seconds and be gone by 10.9.
        Game().Wait(8.9);
        EXPECT_TRUE(IsLocked);
        EXPECT_TRUE(Game().Look().HasText(to == 1 ? "LA" : "Kuala Lumpur"));
        Game().Wait(2);
        EXPECT_FALSE(IsLocked);
        // Closings adds up over both flights, so it equals the target only if each flight closed
        // the popup exactly once.
        EXPECT_EQ(Closings, to);
    }
}

TEST_F(WorldMapTest, AFlightToACityThatTheMapLacksStillEnds) {
    // With no way between these cities, the flight must end early and leave input unlocked.
    Open(8, 9);
    Game().Wait(2);
    EXPECT_TRUE(Logged.Has("no way from location 8 to 9"));
    EXPECT_FALSE(IsLocked);
    EXPECT_EQ(Closings, 1);
}

} // namespace

} // namespace kelmora
