/*
 * Checks over HTTP how the backend knows its players: a device is registered, a signature is
 * traded for a token, and later requests are judged by that token. Tests use Ask where a request
 * has to succeed and Send where the refusal itself is checked. They set `_token` or `_clientMagic`
 * directly to change the headers of the requests that follow.
 */
#include "tests/server/backend_fixture.hpp"

namespace kelmora::server {
namespace {

using BackendAccounts = BackendFixture;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

TEST_F(BackendAccounts, ADeviceKeepsItsPlayerAcrossARestart) {
    const Answer first = Send("POST", "/api/ix/v1/users/device-1/create");
    EXPECT_THAT(first.SetCookie, testing::AllOf(testing::StartsWith("devicetoken="), Not(HasSubstr("Secure"))));
    Json profile = first.Parsed();
    EXPECT_EQ(profile["DeviceId"], "device-1");
    EXPECT_THAT(profile["Avatar"].get<std::string>(), MatchesRegex("player_avatar_0[0-7]"));

    // Creating device-1 a second time gives the same player, and the token taken here is what the
    // PUT below needs.
    SignIn();
    profile.update({{"ScreenName", "Ada"}, {"Avatar", "player_avatar_05"}, {"LastClientUpdate", 99}});
    Ask("PUT", "users", profile);
    Restart();

    // The update time that the client sent comes back as the server's time as well, so both are
    // 99.
    profile["LastServerUpdate"] = 99;
    EXPECT_EQ(Ask("POST", "users/device-1/create"), profile);
    EXPECT_EQ(Ask("GET", "co-explorers/current")["UserId"], profile["UserId"]) << "the old token still holds";
    // Signing in replaces `_token`, so this has to come after the check of the old one.
    EXPECT_NE(SignIn("device-2")["UserId"], profile["UserId"]);
}

TEST_F(BackendAccounts, OnlyTheRightSignatureGivesAToken) {
    // The signature covers UserId followed directly by Timestamp, under the fixture's signing key.
    // A change to any of the three values or to that key calls for a new signature.
    const Json good = {{"UserId", "u1"},
                       {"Timestamp", "2025-01-02T03:04:05.0000000Z"},
                       {"Signature", "uZhbbuIXRhEU1mIUV/kz/KL1IhP974lGfR7cYa7q8OU="}};
    // The last case moves "u1" from UserId into Timestamp. The joined text, and so its signature,
    // stays the same, yet the request must fail for want of a user.
    for (const Json& change :
         {Json{{"UserId", "u2"}}, Json{{"Timestamp", "2025-01-02T03:04:06.0000000Z"}}, Json{{"Signature", "uZhb"}},
          Json{{"UserId", nullptr}, {"Timestamp", "u12025-01-02T03:04:05.0000000Z"}}}) {
        Json body = good;
        body.update(change);
        EXPECT_EQ(Send("POST", "/api/ix/v1/auth", body.dump()).Status, 401) << change;
    }

    // This backend has never seen u1, as after the loss of its state.
    _token = Ask("POST", "auth", good)["Token"];
    EXPECT_EQ(Ask("GET", "co-explorers/current")["UserId"], "u1");
}

// A valid token used with another player's UserId gives 403, while a missing or wrong token gives
// 401.
TEST_F(BackendAccounts, RequestsAboutAPlayerNeedThatPlayersToken) {
    const std::string otherId = SignIn("other")["UserId"];
    SignIn();
    EXPECT_EQ(Send("PUT", "/api/ix/v1/users", Json{{"UserId", otherId}, {"ScreenName", "x"}}.dump()).Status, 403);
    EXPECT_EQ(Send("POST", "/api/ix/v1/quizzes/results", Json{{"UserId", otherId}}.dump()).Status, 403);

    // Joins the other player's id to the end of this player's token, from the last dot on, so that
    // the two parts don't belong together.
    const std::string forged = otherId + _token.substr(_token.rfind('.'));
    const std::pair<const char*, std::string> requests[] = {
        {"PUT", "users"},
        {"GET", "progression"},
        {"POST", "progression"},
        {"PATCH", "progression/stats"},
        {"POST", "progression/reset"},
        {"POST", "quizzes/random"},
        {"POST", "quizzes/multiple-random"},
        {"POST", "quizzes/area/0/random"},
        {"POST", "quizzes/results"},
        {"GET", "co-explorers/current"},
        {"GET", "co-explorers/events/race-2025-01-06"},
        {"POST", "co-explorers/increment-counts"},
        {"POST", "shop/google-purchase"},
        {"POST", "shop/apple-purchase"},
    };
    // With the empty token, Send leaves out the Authorization header altogether.
    for (const std::string& token : {std::string(), otherId, forged}) {
        _token = token;
        for (const auto& [method, path] : requests) {
            EXPECT_EQ(Send(method, "/api/ix/v1/" + path).Status, 401) << path << " with '" << token << "'";
        }
    }
}

TEST_F(BackendAccounts, OnlyBundlesAreServedWithoutTheClientValue) {
    WriteContent("images/a.png", "picture");
    WriteContent("bundles/core", "bundle");
    SignIn();
    // Differs from the backend's value in the last character only. It is set after SignIn, whose
    // requests need the right value.
    _clientMagic = "0a1b2c3d5";
    for (const char* path : {"/api/ix/v1/ping", "/api/ix/v1/co-explorers/current", "/images/plain/a.png"}) {
        EXPECT_EQ(Send("GET", path).Status, 401) << path;
    }
    EXPECT_EQ(Send("GET", "/assets/vantoro-ix/core").Body, "bundle");
}

TEST_F(BackendAccounts, TheStoredScreenNameIsCleanAndNeverBlank) {
    const std::string avatar = SignIn()["Avatar"];
    const std::string letters(31, 'a');
    // The limit counts characters, not bytes: of 31 letters and two "ë", 32 characters or 33 bytes
    // stay. The blank name keeps what the case before it stored, so the order of the cases
    // matters.
    const std::pair<std::string, std::string> names[] = {
        {letters + "ëë", letters + "ë"}, {"  Zoë\n B ", "Zoë B"}, {"   ", "Zoë B"}};
    for (const auto& [sent, stored] : names) {
        const Json profile = Ask("PUT", "users", {{"ScreenName", sent}, {"Avatar", "../x"}});
        EXPECT_EQ(profile["ScreenName"], stored);
        // An avatar that isn't accepted leaves the earlier one in place and doesn't fail the
        // request.
        EXPECT_EQ(profile["Avatar"], avatar);
    }
}

TEST_F(BackendAccounts, ProgressionIsKeptInTwoHalvesUntilReset) {
    const Json userId = SignIn()["UserId"];
    EXPECT_EQ(Send("GET", "/api/ix/v1/progression").Status, 404);

    // Value is stored as it is and Delta isn't added, so Coins is 120 and not 140. The empty entry
    // for Xp counts as 0.
    const Json stats = R"({"Coins": 120, "Xp": 0, "11": 2})"_json;
    EXPECT_EQ(Ask("PATCH", "progression/stats",
                  R"({"Stats": {"Coins": {"Value": 120, "Delta": 20}, "Xp": {}, "11": {"Value": 2}}})"_json),
              stats);
    Json record = R"({"AreaInfo": {"Id": 1, "UnlockedUpgrades": ["1_0"], "CompletedAreas": [0]}, "Version": "2.0.0",
        "MissionInfo": {"Active": [{"Id": "m", "Description": "Roll", "UtcExpirationTime": 5, "Claimed": false,
                                    "IsActive": true, "IsCompleted": false}]}})"_json;
    Ask("POST", "progression", record);
    // The upload has neither UserId nor Stats. The answer joins it with the stats sent before, so
    // the POST must not wipe them.
    record.update({{"UserId", userId}, {"Stats", stats}});
    EXPECT_EQ(Ask("GET", "progression"), record);

    Ask("POST", "progression/reset");
    EXPECT_EQ(Send("GET", "/api/ix/v1/progression").Status, 404);
}

} // namespace
} // namespace kelmora::server
