/*
 * Runs the whole game against a server that the test controls, and checks what a player sees when
 * that server demands a newer version or answers with errors. Each fixture has its server ready
 * first and then starts the game with that server's address and keys.
 */
#include "backend/api/vantoro_api.hpp"
#include "frame/services/services.hpp"
#include "server/local_backend.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_server.hpp"
#include "ui/common_popups/connection_lost_popup_context.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

/// The whole game against a backend of the test's own.
class OwnBackendTest : public GameTest {
protected:
    void StartAgainst(std::string siteRoot, const server::Keys& keys) {
        setenv("KELMORA_SIGNING_KEY", keys.SigningKey.c_str(), 1);
        setenv("KELMORA_CLIENT_MAGIC", keys.ClientMagic.c_str(), 1);
        Launch.SiteRoot = std::move(siteRoot);
        // Keep this after the lines above, so that the game starts with the keys and the address
        // in place.
        Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; }, 300);
    }

    // Runs before the fixture's members are destroyed, so the game has stopped by the time its
    // server goes.
    void TearDown() override {
        StopGame();
        unsetenv("KELMORA_SIGNING_KEY");
        unsetenv("KELMORA_CLIENT_MAGIC");
    }
};

class OutdatedTest : public OwnBackendTest {
protected:
    // Declared before Backend, which keeps its state here, so the folder is made first and removed
    // last.
    TemporaryFolder State;
    server::LocalBackend Backend{
        {.StateFolder = State.Path(), .Clock = [] { return START_UNIX_SECONDS; }, .RequiredVersion = "99.0.0"}};
};

TEST_F(OutdatedTest, TheSplashEndsInTheForceUpdatePopup) {
    StartAgainst(Backend.SiteRoot(), Backend.Keys());
    Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("ForceUpdate"); });
    // Two more seconds show that the game stays on the splash behind the popup.
    Game().Wait(2);
    EXPECT_EQ(Game().Look().View, "Splash");
    EXPECT_TRUE(Game().Look().HasButton("Update"));
}

class OfflineTest : public OwnBackendTest {
protected:
    OfflineTest() {
        // Server is already built when this body runs, though declared below, and is set to fail
        // before the game starts.
        Server.Answer("503 Service Unavailable");
        StartAgainst(Server.SiteRoot(), {"01234567-89AB-CDEF-0123-456789ABCDEF", "0a1b2c3d4"});
    }

    int Pings() const {
        return std::ranges::count(Server.Requests(), "GET /api/ix/v1/ping", &ScriptedServer::Request::Line);
    }

    ScriptedServer Server;
};

TEST_F(OfflineTest, ANewPlayerIsToldSoEvenOverAnotherMessageAndCanOnlyQuit) {
    // Another popup is up first, so the lost connection has to be told over it.
    Services::Get<IPopupManager>()->Show(GeneralInfoPopupContext::CreateNoStoragePopup({}), true);
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("No Connection"); });
    EXPECT_TRUE(Logged.Has("Failed to sync user profile. Local profile is null."));
    Game().Wait(0.5);
    EXPECT_EQ(Game().Look().Buttons.size(), 1);
    Game().TapButton("Close app");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(OfflineTest, RetryPingsOnceAtATimeAndClosesThePopupWhenTheBackendAnswers) {
    const auto api = Services::Get<IVantoroApi>().Shared();
    Services::Get<IPopupManager>()->Show(std::make_shared<ConnectionLostPopupContext>(api), true);
    Game().Wait(0.5);
    const int before = Pings();
    const Sight sight = Game().Look();
    Game().Tap(sight.FindButton("Retry")->Position);
    Game().Wait(2.5);
    // Taps the place remembered from before the first tap, whatever the popup shows by now. Two
    // taps may add one ping: from 4 to 5, not 6.
    Game().Tap(sight.FindButton("Retry")->Position);
    EXPECT_EQ(Pings(), before + 1);

    Server.Answer("200 OK", "{}");
    Game().TapButton("Retry", 1);
    Game().WaitToSee([](const Sight& now) { return !now.HasPopup("ConnectionLost"); }, 1);
}

} // namespace

} // namespace kelmora
