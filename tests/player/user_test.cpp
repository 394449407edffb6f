/*
 * Follows the player's profile from registration through loss, failed connections and edits, using
 * the running game and its ix_user.json. The tests with a bad connection point the launch settings
 * and the environment elsewhere before Start, as that is when the profile is fetched or created.
 * Files are changed while the game is stopped, so that the next Start has to deal with what it
 * finds. The last test edits the profile in a running game and watches the push to the backend and
 * its answer.
 */
#include "backend/api/vantoro_api.hpp"
#include "engine/graphics/sprite.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/player/player_test.hpp"
#include "tests/support/scripted_server.hpp"

#include <regex>

namespace kelmora {

namespace {

class UserTest : public PlayerGameTest {
protected:
    static ServiceRef<IIxUserService> Users() { return Services::Get<IIxUserService>(); }
};

TEST_F(UserTest, ANewPlayerIsRegisteredAndGetsALostOrDamagedProfileBack) {
    Start();
    const IxUserProfile profile = Require(Users()->Get());
    // The comparison is with the whole text of the file, so a field that is added, renamed or
    // moved shows up here.
    const std::string text =
        fmt::format(R"({{"UserId":"{}","DeviceId":"{}","ScreenName":"{}","Avatar":"{}","Email":"","Version":"1.1"}})",
                    profile.UserId, Platform::Get<AppInfo>()->DeviceId, profile.ScreenName, profile.Avatar);
    const Files::Path file = DataFile("ix_user.json");
    EXPECT_EQ(Files::ReadText(file), text);
    EXPECT_EQ(Settings().GetInt("user_synced"), 1);
    EXPECT_EQ(SavedRecord().UserId, profile.UserId);

    // The file is deleted in the first round and cut off in the middle of a string in the second.
    // Both times the same text must return, with the same user id, so no second player is
    // registered.
    for (const bool isLost : {true, false}) {
        StopGame();
        // The cast is needed because remove returns a bool, and both branches of the conditional
        // have to be void.
        isLost ? void(std::filesystem::remove(file)) : Files::Replace(file, R"({"UserId":"ab)");
        Start();
        EXPECT_EQ(Files::ReadText(file), text);
        EXPECT_TRUE(Services::Get<IVantoroApi>()->IsAuthenticated());
    }
}

TEST_F(UserTest, WithoutAConnectionThePlayerStaysUnregisteredAndTheGameStarts) {
    // The environment belongs to the whole process, so both variables are removed after Start to
    // keep them from later tests.
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = "http://127.0.0.1:1";
    Start();
    unsetenv("KELMORA_SIGNING_KEY");
    unsetenv("KELMORA_CLIENT_MAGIC");
    EXPECT_TRUE(Logged.Has("Failed to create user. Error: "));
    EXPECT_EQ(Settings().GetInt("user_synced"), 0);
    EXPECT_EQ(Users()->GetUserId(), std::nullopt);
    EXPECT_EQ(SavedRecord().UserId, std::nullopt);
    // The starting tickets show that the game came up fully without a user id.
    EXPECT_EQ(Stat(StatsType::Tickets), 25);
}

TEST_F(UserTest, TheGameStartsBehindANetworksSignInPage) {
    ScriptedServer server;
    // The status says success but the body is a web page, so the status alone must not be taken as
    // an answer.
    server.Answer("200 OK", "<html>Sign in to this network</html>");
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = server.SiteRoot();
    Start();
    EXPECT_TRUE(Logged.Has("Failed to create user. Error: "));
    EXPECT_TRUE(Logged.Has("The answer about the co-explorers can't be read."));

    const Files::Path file = DataFile("ix_user.json");
    StopGame();
    // The profile has a client stamp of 5 and no server stamp, which makes it an edit still to be
    // sent. As the answer is unreadable the server stamp stays 0, and the edit still counts as
    // unsent.
    Files::Replace(file, R"({"UserId":"u1","ScreenName":"Edited","LastClientUpdate":5})");
    Start();
    unsetenv("KELMORA_SIGNING_KEY");
    unsetenv("KELMORA_CLIENT_MAGIC");
    EXPECT_TRUE(Logged.Has("The authentication answer can't be read."));
    EXPECT_TRUE(Logged.Has("The answer to the saved profile can't be read."));
    EXPECT_EQ(Users()->Get()->LastServerUpdate, 0);
}

TEST_F(UserTest, AnEditIsPushedOnceAndTheBackendsSpellingWins) {
    Start();
    Object listener;
    std::vector<std::string> names;
    Users()->AddListener(IxUserProfileProperty::ScreenName, &listener,
                         [&](const IIxUserService::Profile& profile) { names.push_back(profile->ScreenName); });
    // An avatar is a string, so the number is turned away with a log entry, and the client stamp
    // stays 0 because nothing was edited.
    Users()->UpdateProperty(IxUserProfileProperty::Avatar, 3, false);
    EXPECT_TRUE(Logged.Has("Unknown property: property"));
    EXPECT_EQ(Users()->Get()->LastClientUpdate, 0);

    const int editedAt = UnixTime::Seconds();
    // The listener first hears the 40 letters as typed, then the 32 that the backend kept.
    Users()->UpdateProperty(IxUserProfileProperty::ScreenName, std::string(40, 'x'), false);
    Game().Wait(2);
    Await(Users()->Sync());
    // After the first push both stamps are equal, so this second Sync finds nothing to send and
    // the log counts one PUT.
    Await(Users()->Sync());
    EXPECT_EQ(names, (std::vector{std::string(40, 'x'), std::string(32, 'x')}));
    EXPECT_EQ(Users()->Get()->LastClientUpdate, editedAt);
    EXPECT_EQ(Users()->Get()->LastServerUpdate, editedAt);
    EXPECT_EQ(Logged.Count("PUT SaveUser"), 1);

    ASSERT_EQ(Users()->GetFakeUsers().size(), 8);
    for (const auto& fake : Users()->GetFakeUsers()) {
        // Two capitalised words followed by three digits, such as "RedFox123".
        EXPECT_TRUE(std::regex_match(fake->ScreenName, std::regex("([A-Z][a-z]+){2}[0-9]{3}"))) << fake->ScreenName;
        EXPECT_EQ(Await(Users()->ValidateAvatar(fake->Avatar))->Name(), fake->Avatar);
    }
    // An unknown avatar name falls back to one of the game's own pictures instead of failing.
    EXPECT_TRUE(Await(Users()->ValidateAvatar("nobody"))->Name().starts_with("player_avatar_0"));
}

} // namespace

} // namespace kelmora
