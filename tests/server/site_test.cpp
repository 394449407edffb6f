/*
 * Checks the content that the backend serves from files, its refusal of malformed requests, and
 * its answers about versions and experiments. Tests write files with WriteContent while the
 * backend runs and expect the next request to find them, whereas a change to `_settings` needs a
 * Restart. Ask compares the JSON of good answers, and Send is used where a status, raw bytes or a
 * content type matters.
 */
#include "tests/server/backend_fixture.hpp"

namespace kelmora::server {
namespace {

using BackendSite = BackendFixture;

TEST_F(BackendSite, MissingContentIsEmptyAndDamagedContentIsLogged) {
    EXPECT_EQ(Ask("GET", "areas"), Json::array());
    EXPECT_EQ(Ask("GET", "areas/registry"), R"({"Areas": []})"_json);
    EXPECT_EQ(Ask("GET", "shop/products"), Json::array());
    // With no manifest there is nothing to send, so even a client that holds none, with ts=0, gets
    // 304.
    EXPECT_EQ(Send("GET", "/api/ix/v1/dlc/android/1.0.0?ts=0").Status, 304);

    std::string logged;
    // The backend keeps a reference to the local `logged`, so it has to be gone before this test
    // returns.
    _settings.LogError = [&](const std::string& line) { logged = line; };
    Restart();
    WriteContent("products.json", "[");
    EXPECT_EQ(Send("GET", "/api/ix/v1/shop/products").Status, 500);
    // Once the backend has stopped, nothing can write to `logged` while it is read.
    _backend.reset();
    EXPECT_THAT(logged, testing::HasSubstr("products.json"));
}

TEST_F(BackendSite, AreasComeInTheOrderOfTheirIds) {
    // The first area has no Id and the last no Status. The registry below must give 0 for both,
    // while the areas themselves come back unchanged.
    const Json areas = R"([{"Status": 1, "Name": "A"}, {"Id": 2, "Status": 1}, {"Id": 10, "Name": "C"}])"_json;
    WriteContent("areas/0.json", areas[0].dump());
    // Sorted as text, "10.json" would come before "2.json", so this file shows that ids are
    // ordered as numbers.
    WriteContent("areas/10.json", areas[2].dump());
    WriteContent("areas/2.json", areas[1].dump());
    EXPECT_EQ(Ask("GET", "areas"), areas);
    EXPECT_EQ(Ask("GET", "areas/registry")["Areas"],
              R"([{"Id": 0, "Status": 1}, {"Id": 2, "Status": 1}, {"Id": 10, "Status": 0}])"_json);
    EXPECT_EQ(Ask("GET", "areas/10"), areas[2]);
    EXPECT_EQ(Send("GET", "/api/ix/v1/areas/1").Status, 404);
}

TEST_F(BackendSite, TheManifestIsSentUnlessHeldAndLeadsToItsBundles) {
    const Json manifest =
        R"({"Version": "1.0.0", "Timestamp": 50, "Bundles": {"core": {"Url": "/1.0.0/ios/areas/core"}}})"_json;
    WriteContent("manifests/ios.json", manifest.dump());
    // The length is given because the text would otherwise end at its zero byte.
    WriteContent("bundles/1.0.0/ios/areas/core", std::string("a\0b", 3));
    EXPECT_EQ(Ask("GET", "dlc/ios/1.0.0?ts=0"), manifest);
    // The manifest's Timestamp is 50, so a client that names 50 already holds it, while one that
    // names 0 gets it in full.
    EXPECT_EQ(Send("GET", "/api/ix/v1/dlc/ios/1.0.0?ts=50").Status, 304);
    // The bundle's Url starts with a slash of its own, so joining it to the route gives two in a
    // row.
    EXPECT_EQ(Send("GET", "/assets/vantoro-ix//1.0.0/ios/areas/core").Body, std::string("a\0b", 3));
}

TEST_F(BackendSite, FilesAreServedFromTheirOwnFolderOnly) {
    WriteContent("images/ixquizimage/são tomé.png", "\x89PNG.");
    WriteContent("bundles/core", "bundle");
    // The name starts like the folder "images" but lies outside it, so comparing only the leading
    // text of paths wouldn't tell them apart.
    WriteContent("images.secret", "secret");
    // The link lies inside the folder while its target lies outside, so its own path doesn't
    // settle the matter.
    std::filesystem::create_symlink(_settings.StateFolder / "state.db", _settings.ContentFolder / "images/link.png");

    // The picture comes back unchanged with or without resize options before "plain".
    for (const std::string route : {"/images/plain/", "/images/resize:auto:0:572/gravity:ce/plain/"}) {
        const Answer picture = Send("GET", route + "ixquizimage/s%C3%A3o%20tom%C3%A9.png");
        EXPECT_EQ(picture.Body, "\x89PNG.");
        EXPECT_EQ(picture.ContentType, "image/png");
    }
    for (const std::string route : {"/images/plain/", "/assets/vantoro-ix/"}) {
        // Besides paths that climb out, this has a folder, a zero byte after the name of a real
        // bundle, an absolute path, which would replace the folder when joined to it with the path
        // operator, and a name too long for usual file systems.
        for (const std::string& name : std::vector<std::string>{
                 "../images.secret", "%2e%2e%2fimages.secret", "../../state/state.db", "link.png", "ixquizimage",
                 "core%00.png", (_settings.StateFolder / "state.db").string(), std::string(5000, 'a')}) {
            EXPECT_EQ(Send("GET", route + name).Status, 404) << route << name.substr(0, 80);
        }
    }
}

TEST_F(BackendSite, MalformedRequestsAreRefused) {
    SignIn();
    // Brackets nested 100,000 deep could use up the stack of code that calls itself for each
    // level.
    const std::string deep = R"({"events":[{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}]}";
    const std::string tooMany = Json{{"events", std::vector<Json>(26, Json::object())}}.dump();
    // Each row has a method, a path below "/api/", a body and the expected status. The two 204
    // rows show that the shop routes do accept a complete body. The value 4294967296 is 2 to the
    // 32nd and would become 0 if cut to 32 bits.
    const std::tuple<const char*, std::string, std::string, int> cases[] = {
        {"POST", "ix/v1/auth", "", 400},
        {"POST", "ix/v1/auth", R"({"UserId": 5})", 400},
        {"POST", "ix/v1/users/%FF/create", "", 400},
        {"PUT", "ix/v1/users", "null", 400},
        {"PUT", "ix/v1/users", "{\"ScreenName\": \"\xFF\"}", 400},
        {"POST", "ix/v1/progression", R"({"AreaInfo": {"CompletedAreas": ["0"]}})", 400},
        {"PATCH", "ix/v1/progression/stats", R"({"Stats": {"Gems": {}}})", 400},
        {"PATCH", "ix/v1/progression/stats", R"({"Stats": {"Coins": {"Value": 4294967296}}})", 400},
        {"POST", "ix/v1/quizzes/random", R"([{"Category": 1}])", 400},
        {"POST", "ix/v1/quizzes/area/0/random", R"([{"Category": 12}])", 400},
        {"POST", "ix/v1/quizzes/area/0/random", R"([{"Category": 1, "Amount": -1}])", 400},
        {"POST", "ix/v1/quizzes/results", R"({"Results": [7]})", 400},
        {"POST", "ix/v1/co-explorers/increment-counts", R"([{"UtcDate": "2025-1-6"}])", 400},
        {"POST", "ix/v1/co-explorers/increment-counts", R"([{"UtcDate": "2025-01-06", "TravelPoints": -1}])", 400},
        {"POST", "ix/v1/shop/google-purchase", R"({"ProductId": "p"})", 400},
        {"POST", "ix/v1/shop/google-purchase", R"({"ProductId": "p", "PurchaseToken": "t"})", 204},
        {"POST", "ix/v1/shop/apple-purchase", R"({"DisplayedPrice": "1"})", 400},
        {"POST", "ix/v1/shop/apple-purchase", R"({"Jwt": "t"})", 204},
        {"GET", "ix/v1/dlc/ios/1.0.0?ts=x", "", 400},
        {"PUT", "ix/v2/logs", deep, 400},
        {"PUT", "ix/v2/logs", tooMany, 400},
        {"POST", "v3/experiments", "{", 400},
        {"POST", "v3/version/update", "{}", 400},
        {"POST", "ix/v1/ping", "", 405},
        {"GET", "ix/v1/nothing", "", 404},
    };
    for (const auto& [method, path, body, status] : cases) {
        // Shortens the body in the message, as the nested one has over 200,000 characters.
        EXPECT_EQ(Send(method, "/api/" + path, body).Status, status) << path << ' ' << body.substr(0, 80);
    }
}

TEST_F(BackendSite, VersionsAreComparedByTheirNumbers) {
    _settings.RequiredVersion = "1.10.0";
    Restart();
    // As text, "1.9.9" would sort after "1.10.0", but 9 is less than 10, so it must update. A
    // missing last number counts as 0, and the "-dev" ending doesn't make 1.10.1 too old.
    const std::pair<const char*, bool> cases[] = {
        {"1.9.9", true}, {"1.10", false}, {"1.10.1-dev", false}, {"2", false}};
    for (const auto& [version, mustUpdate] : cases) {
        const Json body = {{"version", version}, {"platform", "voradarur"}};
        EXPECT_EQ(Send("POST", "/api/v3/version/update", body.dump()).Parsed()["update"], mustUpdate) << version;
    }
}

TEST_F(BackendSite, CrashReportsAreOnByDefault) {
    // The requested id comes back as experimentId, and the tracking key is the source key with
    // "_on" added.
    EXPECT_EQ(Send("POST", "/api/v3/experiments", R"({"experimentIds": ["set"]})").Parsed(),
              R"([{"experimentId": "set", "sourceCodeKey": "sentryZeduruda", "trackingKey": "sentryZeduruda_on",
                   "trackingGroup": 0}])"_json);
}

} // namespace
} // namespace kelmora::server
