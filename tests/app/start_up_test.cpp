/*
 * Starts the game at its first scene and checks what start-up and shutdown leave behind in the
 * log, the popups and the service registry. Launch has to be filled in before the first call of
 * Game(), which starts the game with those settings.
 */
#include "engine/files/files.hpp"
#include "engine/graphics/screen.hpp"
#include "frame/device/device_service.hpp"
#include "frame/services/services.hpp"
#include "frame/startup/project_bootstrapper.hpp"
#include "tests/support/game_test.hpp"

namespace kelmora {

namespace {

using StartUpTest = GameTest;

// The answer goes through a pointer to the test's own variable, so it can still be read after the
// registry has let go of the witness.
struct QuitWitness : IApplicationQuitHandler {
    explicit QuitWitness(bool* sawServices) : SawServices(sawServices) {}
    void OnApplicationQuit() override { *SawServices = Services::Has<IDeviceService>(); }
    bool* SawServices;
};

TEST_F(StartUpTest, TheFirstSceneStartsTheAppOnceAndQuittingEmptiesTheRegistryLast) {
    Launch.FirstScene = "Test";
    Game();
    // Start-up has to set 60 itself. Beginning at 30 shows that the value waited for is not just
    // left over.
    Screen::SetTargetFrameRate(30);
    Game().WaitUntil([] { return Screen::TargetFrameRate() == 60; });
    EXPECT_EQ(Services::Get<IDeviceService>()->ScreenResolution(), "540x1170");
    // The first scene has already run the bootstrap, so a second one is refused.
    EXPECT_THROW(ProjectBootstrapper::BootstrapAsync().Result(), std::logic_error);

    Game().SetFocus(false);
    EXPECT_TRUE(Logged.Has("OnApplicationFocus called: False"));

    bool sawServices = false;
    Services::Add<QuitWitness>(std::make_shared<QuitWitness>(&sawServices));
    StopGame();
    // The quit handler still found a service, so the handlers run before the registry is emptied.
    EXPECT_TRUE(sawServices);
    EXPECT_TRUE(Logged.Has("OnApplicationQuit called. Clearing all services"));
    EXPECT_EQ(Services::GlobalServiceCount(), 0);
}

TEST_F(StartUpTest, LowStorageIsReportedAndShownWhileTheStartUpGoesOn) {
    // A folder in the probe's place makes it fail, which counts as no space.
    Files::Replace(Home.Path() / "data/storage_test.txt/in the way", "");
    Launch.FirstScene = "Test";
    Game().WaitUntil([&] { return Logged.Has("device_info"); });
    EXPECT_TRUE(Logged.Has("No storage available -0.03"));
    EXPECT_THAT(Game().Look().Popups, testing::ElementsAre("GeneralInfo"));

    Game().TapButton("Got it!");
    Game().WaitToSee([](const Sight& sight) { return sight.Popups.empty(); }, 2);
}

TEST_F(StartUpTest, AnotherBackendNeedsItsKeys) {
    unsetenv("KELMORA_SIGNING_KEY");
    Launch.SiteRoot = "http://127.0.0.1:1";
    EXPECT_THAT([&] { Game(); }, testing::ThrowsMessage<BadSetting>(testing::HasSubstr("KELMORA_SIGNING_KEY")));
}

} // namespace

} // namespace kelmora
