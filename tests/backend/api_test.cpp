/*
 * Drives the backend's API through the real HTTP client in two settings. RoundTripTest runs a
 * local backend in the test's home folder, points App at it, registers and authenticates a player,
 * and checks results on both sides of the connection. ApiTest talks to the scripted server from
 * ClientTest instead, comparing exact request lines and bodies or feeding back chosen answers,
 * broken ones included. In both, InstallApi has to run before the first Api() call, because Api()
 * looks the facade up among the services. Await turns a returned task into its result, and Logged
 * shows what did or did not reach the log.
 */
#include "backend/api/analytics_api.hpp"
#include "backend/api/areas_api.hpp"
#include "backend/api/co_explorers_api.hpp"
#include "backend/api/common_api.hpp"
#include "backend/api/dlcs_api.hpp"
#include "backend/api/experiments_api.hpp"
#include "backend/api/impl/http_client.hpp"
#include "backend/api/impl/store_api.hpp"
#include "backend/api/quizzes_api.hpp"
#include "backend/api/users_api.hpp"
#include "backend/models/auth_models.hpp"
#include "backend/version/force_update_app_service.hpp"
#include "engine/files/files.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/time/calendar.hpp"
#include "frame/core/constants.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/install_folders.hpp"
#include "server/local_backend.hpp"
#include "tests/backend/client_test.hpp"

#include <fmt/ranges.h>

namespace kelmora {
namespace {

using namespace testing;

/// The facade never makes this one.
std::shared_ptr<IStoreApi> NewIosStore(const std::string& token) {
    // Takes the network service from the registered services, so this may be called only after
    // InstallApi.
    const auto client =
        std::make_shared<HttpClient>(Constants::ApiBaseUrl(), "ios", Services::Get<INetworkService>().Shared());
    // This client is separate from the facade's and shares no login with it, so the caller passes
    // the token in. The round trip hands over Api().GetToken() to buy as the same player.
    client->SetAuthenticated(token);
    return std::make_shared<StoreApiIos>(client, Constants::ApiBaseUrl());
}

/// The real client against the real local backend, as a player who has registered and authenticated.
class RoundTripTest : public ClientTest {
protected:
    // The order matters. The backend comes first because its site root and keys go into App, and
    // InstallApi then gives the platform a copy of App, which later changes to App do not reach.
    // Tests call this themselves, so that they can first write a content folder or choose the
    // required version.
    void Start(std::filesystem::path content = InstallFolders::BackendContent(), std::string required = "1.2.3") {
        Backend.emplace(server::Settings{.StateFolder = Home.Path() / "backend",
                                         .ContentFolder = std::move(content),
                                         .Clock = UnixTime::Seconds,
                                         .RequiredVersion = std::move(required)});
        App.SiteRoot = Backend->SiteRoot();
        App.SigningKey = Backend->Keys().SigningKey;
        App.ClientMagic = Backend->Keys().ClientMagic;
        InstallApi();
        // Registration comes before authentication, which needs the UserId that it returns.
        Profile = Require(Await(Api().Users().RegisterUser(App.DeviceId)).Content);
        Api().SetAuthenticated(Await(Api().Common().Authenticate(Profile.UserId)).Content);
    }

    // Empty until Start, since the backend's settings are known only then.
    std::optional<server::LocalBackend> Backend;
    IxUserProfile Profile;
};

TEST_F(RoundTripTest, ThePlayerAndTheProgression) {
    Start();
    EXPECT_TRUE(Api().IsAuthenticated());
    EXPECT_TRUE(Await(Api().Common().Ping()));
    // With an empty second argument the backend refuses, while the call in Start, which leaves
    // that argument out, succeeds for the same user.
    EXPECT_EQ(Await(Api().Common().Authenticate(Profile.UserId, "")).Message, "Unauthorized");
    EXPECT_EQ(Profile.DeviceId, App.DeviceId);
    EXPECT_THAT(Profile.Avatar, StartsWith("player_avatar_0"));

    // The blanks around the name are trimmed, and the letter outside ASCII must survive the trip
    // both ways.
    Profile.ScreenName = " Zoë ";
    EXPECT_EQ(Require(Await(Api().Users().Save(Profile)).Content).ScreenName, "Zoë");

    // Before the first save there is no progression, and that is reported as a failure with a
    // message, not as an empty snapshot.
    EXPECT_EQ(Await(Api().Users().GetProgression()).Message, "User not found");
    EXPECT_TRUE(Await(Api().Users().SaveProgression({{1, {"1_0"}, {0}}, {{{.Id = "m", .IsActive = true}}}, "v"})));
    // The pair is a value and a delta. The answer holds 120 and not 140, so the delta is not added
    // to the value. A stat without numbers comes back as 0.
    const auto stats =
        Await(Api().Users().SaveProgressionStats({{{IxStatsType::Coins, {120, 20}}, {IxStatsType::Xp, {}}}}));
    EXPECT_THAT(stats.Content, UnorderedElementsAre(Pair(StatsType::Coins, 120), Pair(StatsType::Xp, 0)));
    IxProgressionSnapshot snapshot = Require(Await(Api().Users().GetProgression()).Content);
    EXPECT_THAT(snapshot.AreaInfo.UnlockedUpgrades, ElementsAre("1_0"));
    EXPECT_TRUE(snapshot.MissionInfo.Active.at(0).IsActive);
    EXPECT_EQ(snapshot.Stats[IxStatsType::Coins], 120);
    // A reset removes the progression altogether: the next read fails, as it did before the first
    // save.
    EXPECT_TRUE(Await(Api().Users().ResetProgression()));
    EXPECT_FALSE(Await(Api().Users().GetProgression()).IsSuccessful);

    // Reads the cookie from disk, so that the value looked for in the log below is the one that
    // this backend issued.
    const auto cookie = Json::Read<std::vector<Cookie>>(Files::ReadText(CookieStore::Path()).value()).at(0);
    EXPECT_EQ(cookie.Name, "devicetoken");
    for (const std::string& secret : {Api().GetToken(), App.SigningKey, App.ClientMagic, cookie.Value}) {
        EXPECT_FALSE(Logged.Has(secret));
    }
}

TEST_F(RoundTripTest, QuizzesOfEveryCategoryTheirPicturesAndResults) {
    Start();
    std::vector<IxQuizRequest> everything;
    // subspan(1) leaves out the first enumerator. The eleven categories that remain, at 15 quizzes
    // each, make the 165 expected below.
    for (const auto& category : std::span(Enumerators<IxQuizCategory>).subspan(1)) {
        everything.push_back({.Category = category.Value, .Amount = 15, .UserId = Profile.UserId});
    }
    const auto refill = Await(Api().Quizzes().GetRandomAreaQuizzes(everything, 3));
    EXPECT_THAT(refill, AllOf(SizeIs(165), Each(NotNull())));
    EXPECT_TRUE(Logged.Has("POST RandomAreaQuizzes for Area: 3 200"));
    // Two requests of 15 come back as one flat list of 30.
    EXPECT_THAT(Await(Api().Quizzes().GetRandomQuizzesMultiple({everything[0], everything[1]})), SizeIs(30));

    const auto cities = Await(Api().Quizzes().GetRandomQuizzes({.Category = IxQuizCategory::ImageCities}));
    const IxQuiz& quiz = Require(cities.at(0));
    const std::string url = Require(quiz.QuestionAs<IxQuizQuestionCustomImage>()).CustomImageUrl;
    EXPECT_TRUE(Bitmap::Decode(Await(Api().Quizzes().GetQuizImage(url)).Data));
    // GetCustomImage reduces a failure to an empty string, so the status has to be checked through
    // GetQuizImage below.
    EXPECT_EQ(Await(Api().Quizzes().GetCustomImage("none.png")), "");
    // A picture that the backend lacks is told from one that could not be asked for.
    const auto lacking = Await(Api().Quizzes().GetQuizImage("none.png"));
    EXPECT_EQ(lacking.StatusCode, 404);
    EXPECT_FALSE(lacking.Success || lacking.IsUnanswered());

    // The report is checked on the backend object itself, which shows that it arrived and not
    // merely that the call succeeded.
    EXPECT_TRUE(Await(Api().Quizzes().ReportQuizResults({Profile.UserId, {{.QuizId = quiz.Id}}})));
    EXPECT_THAT(Backend->ReportedQuizIds(), ElementsAre(quiz.Id));
}

TEST_F(RoundTripTest, TheWeeklyRace) {
    Start();
    const IxCoExplorer group = Require(Await(Api().CoExplorers().GetCurrentExplorerGroup()));
    EXPECT_THAT(group.CoExplorers, SizeIs(20));
    // Both conditions must hold for the same member, so another explorer who happens to have these
    // points does not satisfy the matcher.
    const auto hasPoints = [](int points) {
        return Contains(
            AllOf(Field(&CoExplorerIdentity::IsSelf, true), Field(&IxCoExplorerEventMember::TravelPoints, points)));
    };
    EXPECT_THAT(group.Events.at(0).Progress, hasPoints(0));

    // The event is fetched again afterwards because `group` is a copy from before the increment
    // and still shows 0 points.
    EXPECT_TRUE(Await(Api().CoExplorers().IncrementExplorerProgress({{"2025-01-06", 700}}, {})));
    EXPECT_THAT(Require(Await(Api().CoExplorers().GetExplorerEvent(group.Events[0].EventId)).Event).Progress,
                hasPoints(700));
    // An id that the backend does not know counts as an expired race. A request that fails with a
    // 503 does not, as FailedRequestsGiveTheirFallbacks checks.
    EXPECT_TRUE(Await(Api().CoExplorers().GetExplorerEvent("no such race")).IsExpired);
}

TEST_F(RoundTripTest, AreasPicturesTheManifestAndBundles) {
    // The content is written before Start, which passes this folder to the backend. The picture's
    // name holds a letter outside ASCII, a blank and a question mark, so it is found only if the
    // URL is escaped on one side and unescaped on the other.
    const auto content = Home.Path() / "content";
    Files::Replace(content / "areas/2.json",
                   R"({"Id":2,"Status":1,"Name":"Oslo","Upgrades":[{"ImageUrl":"å b?.png"}]})");
    Files::Replace(content / "images/å b?.png", Bitmap({3, 2}).EncodePng());
    Files::Replace(content / "manifests/android.json",
                   R"({"Version":"1","Bundles":{"core":{"Url":"a/core","Revision":4}},"Timestamp":9})");
    Files::Replace(content / "bundles/a/core", "bundle");
    Start(content);

    EXPECT_EQ(Await(Api().Areas().GetRegistry()).value().Areas.at(0).Status, IxAreaStatus::Active);
    EXPECT_EQ(Await(Api().Areas().GetArea(2)).value().Name, "Oslo");
    EXPECT_FALSE(Await(Api().Areas().GetArea(3)));
    EXPECT_TRUE(Logged.Has("GET Area[3] 404, Error: Not Found"));
    const std::string url = Await(Api().Areas().GetAllAreas()).value().at(0).Upgrades.at(0).ImageUrl;
    // The width of 3 matches the 3 by 2 bitmap written above, so the right file was served and
    // decoded.
    EXPECT_EQ(Require(Await(Api().Areas().GetLandmarkImage(url))).Width(), 3);

    // The last argument is the timestamp that the client already has. The manifest's is 9, so 0
    // fetches it, while 9 gets a 304 and no value.
    EXPECT_EQ(Await(Api().Dlcs().GetManifest("android", "1.2.3", 0)).value().Bundles["core"].Revision, 4);
    EXPECT_FALSE(Await(Api().Dlcs().GetManifest("android", "1.2.3", 9)));
    EXPECT_EQ(Logged.Count("GET Manifest 304"), 1);
    // Goes straight to the transport, without an HttpClient. The bundle's Url in the manifest,
    // "a/core", is appended to the base URL for bundles.
    const auto bundle = Platform::Get<IHttpTransport>()->Send({.Url = Constants::AssetBundlesBaseUrl() + "/a/core"});
    EXPECT_EQ(Await(bundle).Body, "bundle");
}

TEST_F(RoundTripTest, TheShopAnalyticsExperimentsAndTheVersion) {
    // The required version 1.3 is above the 1.2.3 in App, so the version check at the end of this
    // test answers true, meaning that an update is due.
    Start(InstallFolders::BackendContent(), "1.3");
    const StoreProduct product = Await(Api().Store().GetCurrentProducts()).value().at(0);
    EXPECT_GT(product.BundleItems.at(0).Amount, 0);
    const auto verify = [&](IStoreApi& store, std::string receipt) {
        return Await(store.VerifyPurchase(Profile.UserId, "$1", "US", product.Id, receipt));
    };
    EXPECT_EQ(verify(Api().Store(), "receipt"), PurchaseVerdict::Accepted);
    // An empty receipt is Refused, a verdict of its own beside NoAnswer, which stands for a
    // request that failed.
    EXPECT_EQ(verify(Api().Store(), ""), PurchaseVerdict::Refused);
    // The store is a temporary that lives until the end of the full expression, which covers the
    // Await inside `verify`.
    EXPECT_EQ(verify(*NewIosStore(Api().GetToken()), "receipt"), PurchaseVerdict::Accepted);

    // Send is not awaited, unlike the other calls here, yet the event must be at the backend by
    // the next line.
    EXPECT_TRUE(Api().Analytics().Send({{.EventName = "travel"}}, {}));
    EXPECT_THAT(Backend->AnalyticsEvents(), ElementsAre(HasSubstr("travel")));

    const Experiment experiment = Await(Api().Experiments().Get({"set"})).Content.at(0);
    EXPECT_EQ(experiment.SourceCodeKey, Constants::Experiments::SENTRY);
    EXPECT_EQ(experiment.TrackingGroup, 0);
    EXPECT_TRUE(Await(Services::Get<IForceUpdateAppService>()->CheckSupportedVersion()));
}

// Server and App belong to the base class, so they exist by the time this constructor installs the
// API from them.
class ApiTest : public ClientTest {
protected:
    ApiTest() { InstallApi(); }

    // Awaits the request first, so that LastRequest is the one just made, and drops its result. A
    // request without a body therefore gives a text that ends in a blank, as the GET lines below
    // do.
    template <class T>
    std::string Sent(const Task<T>& request) {
        Await(request);
        return Server.LastRequest().Line + " " + Server.LastRequest().Body;
    }

    static Task<bool> CheckVersion() { return Services::Get<IForceUpdateAppService>()->CheckSupportedVersion(); }
};

TEST_F(ApiTest, SignsTheUserIdAndTheTime) {
    // Fixes the clock, because the timestamp is part of the compared body. 3 * 3600 + 4 * 60 + 5
    // seconds after midnight is 03:04:05, written with seven decimals.
    Time::SetUtc(ParseDate("2025-01-02").value() + std::chrono::seconds(3 * 3600 + 4 * 60 + 5));
    EXPECT_EQ(Sent(Api().Common().Authenticate("u1")),
              R"(POST /api/ix/v1/auth {"UserId":"u1","Timestamp":"2025-01-02T03:04:05.0000000Z",)"
              R"("Signature":"uZhbbuIXRhEU1mIUV/kz/KL1IhP974lGfR7cYa7q8OU="})");
    EXPECT_THAT(Server.LastRequest().Headers, Contains("x-client: android_ix-1.2.3-build7"));
    // An empty user id is left out of the body, so the timestamp comes first.
    EXPECT_THAT(Sent(Api().Common().Authenticate({})), StartsWith(R"(POST /api/ix/v1/auth {"Timestamp":)"));
}

TEST_F(ApiTest, WireBodies) {
    // Zeros are left out, not defaults. The first entry never sets QuizState and still sends 1,
    // while the second loses its Amount of 0. An empty Exclude is written all the same.
    EXPECT_EQ(Sent(Api().Quizzes().GetRandomAreaQuizzes(
                  {{IxQuizCategory::Flag, 3, "u", {"a"}}, {.Amount = 0, .QuizState = IxQuizState::Testing}}, 3)),
              R"(POST /api/ix/v1/quizzes/area/3/random )"
              R"([{"Category":1,"Amount":3,"UserId":"u","Exclude":["a"],"QuizState":1},{"Exclude":[]}])");
    EXPECT_EQ(Sent(Api().Users().SaveProgressionStats({{{IxStatsType::Coins, {120, 20}}, {IxStatsType::Xp, {}}}})),
              R"(PATCH /api/ix/v1/progression/stats {"Stats":{"Coins":{"Value":120,"Delta":20},"Xp":{}}})");
    EXPECT_EQ(Sent(CheckVersion()), R"(POST /api/v3/version/update {"version":"1.2.3","platform":"vevavuzivaved"})");
    EXPECT_EQ(Sent(Api().Experiments().Get({"set"})), R"(POST /api/v3/experiments {"experimentIds":["set"]})");
    // The two stores send different bodies for the same arguments. Google's leaves out the country
    // and sends the receipt as PurchaseToken; Apple's leaves out the product and sends it as Jwt.
    // The user id is in neither.
    EXPECT_EQ(Sent(Api().Store().VerifyPurchase("u", "$1", "US", "p", "t")),
              R"(POST /api/ix/v1/shop/google-purchase {"DisplayedPrice":"$1","ProductId":"p","PurchaseToken":"t"})");
    EXPECT_EQ(Sent(NewIosStore("token")->VerifyPurchase("u", "$1", "US", "p", "t")),
              R"(POST /api/ix/v1/shop/apple-purchase {"DisplayedPrice":"$1","StoreCountryCode":"US","Jwt":"t"})");
    EXPECT_EQ(Sent(Api().Dlcs().GetManifest("ios", "1.0", 0)), "GET /api/ix/v1/dlc/ios/1.0?ts=0 ");
}

TEST_F(ApiTest, ASuccessWithoutContentIsNoSuccess) {
    // An empty body and a JSON null both count as missing content, even with status 200. The
    // quizzes have no success flag here and give an empty list.
    for (const char* body : {"", "null"}) {
        Server.Answer("200 OK", body);
        EXPECT_FALSE(Await(Api().Users().RegisterUser("d")).IsSuccessful);
        EXPECT_FALSE(Await(Api().Common().Authenticate("u")).IsSuccessful);
        EXPECT_FALSE(Await(Api().Users().SaveProgressionStats({})).IsSuccessful);
        EXPECT_FALSE(Await(Api().Experiments().Get({})).IsSuccessful);
        EXPECT_THAT(Await(Api().Quizzes().GetRandomQuizzes({})), IsEmpty());
    }
    // A token of blanks counts as no token.
    Server.Answer("200 OK", R"({"Token":" "})");
    EXPECT_FALSE(Await(Api().Common().Authenticate("u")).IsSuccessful);
    // An empty list is content, unlike null, so this is a success.
    Server.Answer("200 OK", "[]");
    EXPECT_TRUE(Await(Api().Experiments().Get({})).IsSuccessful);
}

TEST_F(ApiTest, ABodyThatDoesNotParse) {
    Server.Answer("200 OK", "<html>");
    EXPECT_THROW(Await(Api().Users().RegisterUser("d")), JsonError);
    EXPECT_THROW(Await(Api().Quizzes().GetRandomQuizzes({})), JsonError);
    // The version check catches the parse error, logs it and answers false, where the two calls
    // above let it through. The landmark picture likewise becomes null with a log entry.
    EXPECT_FALSE(Await(CheckVersion()));
    EXPECT_TRUE(Logged.Has("UpdateAppCheck FAILED"));
    EXPECT_EQ(Await(Api().Areas().GetLandmarkImage("a.png")), nullptr);
    EXPECT_TRUE(Logged.Has("GET Area[a.png] Error: "));
}

TEST_F(ApiTest, ATokenThatCantStandInAHeaderIsRefused) {
    // One token is over two million characters long, one holds a line break that would begin a
    // second header, and one has a letter outside ASCII. The 1000 plain characters below are
    // accepted.
    for (const std::string& token : {std::string(2 << 20, 'a'), std::string("a\r\nX-Evil: 1"), std::string("tö")}) {
        Server.Answer("200 OK", Json::Write(IxAuthResponse{token}));
        EXPECT_FALSE(Await(Api().Common().Authenticate("u")).IsSuccessful);
    }
    EXPECT_EQ(Logged.Count("Refused a token"), 3);
    // The refusal is logged without the token itself.
    EXPECT_FALSE(Logged.Has("aaaa"));
    Server.Answer("200 OK", Json::Write(IxAuthResponse{std::string(1000, 'a')}));
    EXPECT_TRUE(Await(Api().Common().Authenticate("u")).IsSuccessful);
}

TEST_F(ApiTest, OfEntriesWithTheSameIdTheFirstIsKept) {
    // Ids are compared within their own list: the second "1_0" goes from the upgrades and the
    // second 1 from the areas. The two losses are added up in a single log entry.
    Server.Answer("200 OK", R"([{"Id":1,"Name":"a","Upgrades":[{"Id":"1_0","Title":"x"},{"Id":"1_0"},{"Id":"1_1"}]},
                                {"Id":2},{"Id":1,"Name":"b"}])");
    const auto areas = Await(Api().Areas().GetAllAreas()).value();
    EXPECT_THAT(areas, ElementsAre(Field(&IxArea::Name, "a"), Field(&IxArea::Id, 2)));
    EXPECT_THAT(areas[0].Upgrades, ElementsAre(Field(&IxAreaUpgrade::Title, "x"), Field(&IxAreaUpgrade::Id, "1_1")));
    EXPECT_EQ(Logged.Count("GET Areas dropped 2 entries"), 1);

    // The first entry has no Status and the second has 1, which is Active, so Inactive shows that
    // the first was kept.
    Server.Answer("200 OK", R"({"Areas":[{"Id":1},{"Id":1,"Status":1}]})");
    EXPECT_THAT(Await(Api().Areas().GetRegistry()).value().Areas,
                ElementsAre(Field(&IxAreaRegistryItemSnapshot::Status, IxAreaStatus::Inactive)));

    // An experiment is told apart by its id and source code key together. "e" with "a" and "e"
    // with "b" both stay, while the third entry repeats the first pair and is dropped although its
    // tracking key differs.
    Server.Answer("200 OK", R"([{"experimentId":"e","sourceCodeKey":"a"},{"experimentId":"e","sourceCodeKey":"b"},
                                {"experimentId":"e","sourceCodeKey":"a","trackingKey":"t"}])");
    EXPECT_THAT(Await(Api().Experiments().Get({})).Content,
                ElementsAre(Field(&Experiment::SourceCodeKey, "a"), Field(&Experiment::SourceCodeKey, "b")));
    // One entry comes from the registry and one from the experiments.
    EXPECT_EQ(Logged.Count("dropped 1 entries"), 2);
}

// Each entry may start a download, so that a longer list would never end.
TEST_F(ApiTest, AnAnswerWithTooManyEntriesIsRefused) {
    constexpr size_t MOST = IxResponseExtensions::MAX_LIST_ENTRIES;
    const auto listOf = [](size_t count, std::string_view entry) {
        std::vector<std::string_view> entries(count, entry);
        return fmt::format("[{}]", fmt::join(entries, ","));
    };
    std::vector<std::string> experiments;
    // The ids differ because repeated ones would be dropped, and the list must keep exactly the
    // largest allowed number.
    for (size_t i = 0; i < MOST; ++i) {
        experiments.push_back(fmt::format(R"({{"experimentId":"{}"}})", i));
    }
    Server.Answer("200 OK", fmt::format("[{}]", fmt::join(experiments, ",")));
    EXPECT_THAT(Await(Api().Experiments().Get({})).Content, SizeIs(MOST));

    // Neither area is too long alone, but the entries count together. With a limit of 10, two
    // areas of 5 upgrades make 12 entries.
    const std::string area = fmt::format(R"({{"Upgrades":{}}})", listOf(MOST / 2, "{}"));
    std::string bundles;
    // The `<=` gives one bundle more than allowed, each under its own key.
    for (size_t i = 0; i <= MOST; ++i) {
        bundles += fmt::format(R"({}"{}":{{}})", i == 0 ? "" : ",", i);
    }
    // The requests are wrapped in functions because each may start only after its answer has been
    // set.
    const std::pair<std::string, std::function<void()>> answers[] = {
        {listOf(MOST + 1, "{}"), [this] { Await(Api().Experiments().Get({})); }},
        {fmt::format("[{},{}]", area, area), [this] { Await(Api().Areas().GetAllAreas()); }},
        {fmt::format(R"({{"Bundles":{{{}}}}})", bundles), [this] { Await(Api().Dlcs().GetManifest("a", "1", 0)); }},
    };
    for (const auto& [body, request] : answers) {
        Server.Answer("200 OK", body);
        EXPECT_THROW(request(), JsonError) << body.substr(0, 40);
    }
}

TEST_F(ApiTest, FailedRequestsGiveTheirFallbacks) {
    // The body asks for an update, but the content of a failed answer is not used, so the version
    // check still says false.
    Server.Answer("503 Busy", R"({"update":true})");
    EXPECT_FALSE(Await(Api().Common().Ping()));
    EXPECT_FALSE(Await(CheckVersion()));
    EXPECT_EQ(Await(Api().Users().GetProgression()).Message, "Busy");
    EXPECT_FALSE(Await(Api().CoExplorers().GetExplorerEvent("e")).IsExpired);
    EXPECT_EQ(Await(Api().Store().VerifyPurchase("u", "", "", "", "")), PurchaseVerdict::NoAnswer);
    EXPECT_FALSE(Await(Api().Dlcs().GetManifest("ios", "1", 0)));
    EXPECT_TRUE(Logged.Has("GET Manifest 503, Error: Busy"));

    // A connection that breaks off gives NoAnswer too, so it cannot be mistaken for a refused
    // receipt.
    Server.AnswerRaw("", ScriptedServer::Ending::Reset);
    EXPECT_EQ(Await(Api().Store().VerifyPurchase("u", "", "", "", "")), PurchaseVerdict::NoAnswer);

    Server.AnswerRaw("", ScriptedServer::Ending::Stall);
    std::stop_source cancellation;
    // Earlier requests are still in the server's list, so the test waits for one more than before.
    // Only then does it cancel, which makes sure that the upload was under way and not stopped
    // before it was sent.
    const size_t before = Server.Requests().size();
    const auto upload = Api().CoExplorers().IncrementExplorerProgress({}, cancellation.get_token());
    Server.WaitForRequests(before + 1);
    cancellation.request_stop();
    EXPECT_FALSE(Await(upload));
    EXPECT_TRUE(Logged.Has("POST IncrementExplorerProgress 417"));
}

TEST_F(ApiTest, PathsFromTheBackendStayInTheirFolder) {
    // Covers parent folders at the start, middle and end, a leading slash, and the same with the
    // dots, slash or backslash percent-encoded.
    for (const char* path : {"../auth", "a/../../b", "a/..", "%2E%2e/x", "/auth", "%2fauth", "a%5c..%5cb"}) {
        Logged.Clear();
        EXPECT_EQ(Await(Api().Quizzes().GetCustomImage(path)), "");
        EXPECT_EQ(Await(Api().Areas().GetLandmarkImage(path)), nullptr);
        EXPECT_FALSE(Await(Api().CoExplorers().GetExplorerEvent(path)).IsExpired);
        // One refusal for each of the three calls. The log is cleared in every round so that the
        // count starts at zero.
        EXPECT_EQ(Logged.Count("Refused the id"), 3) << path;
    }
    Await(Api().Quizzes().GetQuizImage("  "));
    Await(Api().Areas().GetLandmarkImage(""));
    // Neither the refused paths nor the blank and empty ones led to a request.
    EXPECT_THAT(Server.Requests(), IsEmpty());

    // Two dots inside a name are no parent folder, so this id passes. The slash stays, and the
    // other special characters are escaped byte by byte: é is two bytes in UTF-8 and becomes
    // %C3%A9.
    EXPECT_EQ(Sent(Api().CoExplorers().GetExplorerEvent("a/b..c?d#e f\né")),
              "GET /api/ix/v1/co-explorers/events/a/b..c%3Fd%23e%20f%0A%C3%A9 ");
}

TEST_F(ApiTest, AnotherPlatformAsksForNoVersion) {
    // Changes the platform's copy, since InstallApi has already copied App.
    Platform::Get<AppInfo>()->Device = DevicePlatform::Other;
    EXPECT_FALSE(Await(CheckVersion()));
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

} // namespace
} // namespace kelmora
