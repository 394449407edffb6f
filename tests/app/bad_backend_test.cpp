/*
 * Runs the whole game against a scripted server that answers wrongly, and checks that play goes
 * on. The tests share a pattern: a first start on the default site makes a player and fills the
 * caches, the game stops, the server gets its answers, and a later start is pointed at it through
 * `Launch.SiteRoot`. What then counts is what the player sees, what was logged, which requests the
 * server received and what lies on disk.
 */
#include "backend/api/areas_api.hpp"
#include "backend/api/ix_response.hpp"
#include "engine/files/files.hpp"
#include "platform/http/cookie_jar.hpp"
#include "platform/install_folders.hpp"
#include "tests/app/whole_game_test.hpp"
#include "tests/quiz/sample_quizzes.hpp"
#include "tests/support/scripted_server.hpp"
#include "world/areas/area_service.hpp"

#include <fmt/ranges.h>

namespace kelmora {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// One row of the table below: how the server treats a request that has no answer of its own.
struct Misbehaviour {
    const char* Name;
    /// Null for a backend that sends no answer and ends each request as `Ending` says.
    const char* Status;
    const char* Body = "";
    ScriptedServer::Ending Ending = ScriptedServer::Ending::Close;
    /// Nobody listens at all.
    bool IsDown = false;

    /// Only a backend that answers no request, or answers with an error of its own, leaves the game offline.
    bool LeavesOffline() const { return !Status || std::string_view(Status).starts_with('5'); }
};

/// Every id, name and address that any answer has, leading out of the data folder.
constexpr const char* ESCAPING_OBJECT = R"({"UserId": "../../escaped", "Token": "t", "Version": "../../escaped",
    "Events": [{"EventId": "../../../escaped", "EventType": 1, "Progress": []}], "CoExplorers": [],
    "Bundles": {"../../escaped": {"Hash": "1", "Size": 1, "Status": 1, "Url": "/../escaped", "Revision": 9}},
    "Timestamp": 2000000000})";
constexpr const char* ESCAPING_QUIZZES = R"([{"Id": "../../escaped", "Category": 1, "QuestionType": 2, "AnswerType": 1,
    "Question": {"Type": 2, "Text": "?", "CustomImageUrl": "../../escaped.png"},
    "Answer": {"Type": 1, "TextOptions": ["a", "b"]}}])";

// Four rows leave the game offline: the three with a null status and the one with a 500. The other
// six answer 200, so the game counts as online however useless the body is.
constexpr Misbehaviour MISBEHAVIOURS[] = {
    {"IsDown", nullptr, "", ScriptedServer::Ending::Close, true},
    {"Resets", nullptr, "", ScriptedServer::Ending::Reset},
    {"Stalls", nullptr, "", ScriptedServer::Ending::Stall},
    {"Fails", "500 Internal Server Error", "Oops"},
    {"SaysNothing", "200 OK", ""},
    {"SaysNull", "200 OK", "null"},
    {"SpeaksHtml", "200 OK", "<html>Log in to use this network</html>"},
    {"SendsWrongTypes", "200 OK", "[1, \"two\", {\"Id\": []}]"},
    {"SendsEscapingIds", "200 OK", ESCAPING_OBJECT},
    {"SendsEscapingQuizzes", "200 OK", ESCAPING_QUIZZES},
};

/// A whole game against a scripted backend, one case of `Case` each.
template <typename Case>
class ScriptedBackendTest : public WholeGameTest, public testing::WithParamInterface<Case> {
protected:
    // The variables belong to the whole process and would reach the tests that follow. The game
    // stops first, so that it doesn't see them vanish while it runs, and so that it is gone before
    // `Server` is destroyed.
    void TearDown() override {
        StopGame();
        unsetenv("KELMORA_SIGNING_KEY");
        unsetenv("KELMORA_CLIENT_MAGIC");
    }

    ScriptedServer Server;
};

using BadBackendTest = ScriptedBackendTest<Misbehaviour>;

TEST_P(BadBackendTest, ARegisteredPlayerGetsToTheBoardAndNothingIsWrittenOutsideTheDataFolder) {
    // Past the time for which the game counts as online after its last good answer.
    constexpr double OFFLINE_SECONDS = 400;
    // The home lies three folders down so that a path that climbs out still lands below
    // `Home.Path()`, where the walk at the end finds it. From `home/data/events`, for example,
    // `../../../escaped` comes out at `deep/down/escaped`.
    Launch.Home = Home.Path() / "deep" / "down" / "home";
    // This start still uses the default site, which is what makes the player a registered one
    // before the backend turns bad.
    StartOnBoard();
    StopGame();
    // So that the game asks for quizzes.
    std::filesystem::remove_all(Launch.Home / "data" / "quiz");

    const Misbehaviour& backend = GetParam();
    // A null status can't make a response line, so such a row sends no bytes and just ends the
    // connection in its own way.
    backend.Status ? Server.Answer(backend.Status, backend.Body) : Server.AnswerRaw("", backend.Ending);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = backend.IsDown ? ScriptedServer::DeadSiteRoot() : Server.SiteRoot();
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Board"; }, 900);
    Game().Wait(OFFLINE_SECONDS);

    // The comparison works both ways: the popup has to show for a silent or failing backend, and
    // has to stay away for one that answers nonsense with a 200.
    EXPECT_EQ(Game().Look().HasPopup("ConnectionLost"), backend.LeavesOffline());
    // With `IsDown` the game is pointed at an address where nobody listens, so `Server` could not
    // come back for it.
    if (backend.LeavesOffline() && !backend.IsDown) {
        // A retry against the same bad backend must leave the popup up. After that the server
        // turns good and the popup has to go.
        Game().TapButton("Retry");
        Game().Wait(3);
        EXPECT_TRUE(Game().Look().HasPopup("ConnectionLost"));
        Server.Answer("200 OK", "{}");
        // A ping that is still under way may be the one that finds the backend back.
        const auto isGoneOrRetry = [](const Sight& sight) {
            return !sight.HasPopup("ConnectionLost") || sight.HasButton("Retry");
        };
        // `WaitToSee` returns the sight that met the condition. If the popup went by itself, that
        // sight has no Retry button and nothing is tapped.
        if (Game().WaitToSee(isGoneOrRetry, 30).HasButton("Retry")) {
            Game().TapButton("Retry");
        }
        Game().WaitToSee([](const Sight& sight) { return !sight.HasPopup("ConnectionLost"); }, 30);
    }
    StopGame();

    const std::string data = (Launch.Home / "data").string();
    // The walk covers the whole temporary folder, not just the game's home. A name with `escaped`
    // in it is accepted below `data` and fails the test anywhere else.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Home.Path())) {
        const std::string path = entry.path().string();
        EXPECT_TRUE(path.starts_with(data) || path.find("escaped") == path.npos) << path;
    }
}

using AreasAnswerTest = BadBackendTest;

// The alias gives this test a suite name of its own, so it runs once and not for each row of
// `MISBEHAVIOURS`. `GetParam` has no value in it.
TEST_F(AreasAnswerTest, OneThatLacksTheAreaBeingPlayedKeepsItAndAGoodOneIsTakenAtTheNextStart) {
    constexpr int PLAYED = 2;
    StartOnBoard();
    // The catalogue comes from the default backend, so the answers written from it below differ
    // from a real one just in the area taken out.
    const auto sound = Await(Services::Get<IVantoroApi>()->Areas().GetAllAreas()).value();
    ASSERT_GT(sound.size(), PLAYED);
    // The record is changed while the game runs and saved by the stop. Areas 0 and 1 count as
    // completed, which makes area 2 a plausible place to be.
    Record()->AreaInfo.Id = PLAYED;
    Record()->AreaInfo.CompletedAreas = {0, 1};
    StopGame();

    auto lacking = sound;
    std::erase_if(lacking, [](const IxArea& area) { return area.Id == PLAYED; });
    Server.Answer("200 OK", "{}");
    const auto answerAreas = [this](const std::vector<IxArea>& areas) {
        Server.AnswerRawTo("GET /api/ix/v1/areas", ScriptedServer::Response("200 OK", Json::Write(areas)),
                           ScriptedServer::Ending::Close);
    };
    // The registry's request line begins with the areas' line, so it gets an answer of its own.
    // That answer lists area 0 alone and so lacks area 2 as well.
    Server.AnswerRawTo("GET /api/ix/v1/areas/registry",
                       ScriptedServer::Response("200 OK", R"({"Areas": [{"Id": 0, "Status": 1}]})"),
                       ScriptedServer::Ending::Close);
    answerAreas(lacking);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = Server.SiteRoot();
    const auto areasWereAsked = [this] {
        const auto requests = Server.Requests();
        // The whole line is compared, since a prefix would also match the request for the
        // registry.
        return std::ranges::any_of(requests,
                                   [](const auto& request) { return request.Line == "GET /api/ix/v1/areas"; });
    };
    Game().WaitUntil(areasWereAsked);
    PlayOnUntilRoll();
    EXPECT_TRUE(Logged.Has(fmt::format("lack area {}, which is being played", PLAYED)));
    RollAndSeeThePawnMove();

    // The registry that came lacks the area too, and the area is still read from the cache.
    answerAreas(sound);
    // Without this, the complaint logged by the start before would fail the check below that it is
    // absent.
    Logged.Clear();
    RestartGame();
    PlayOnUntilRoll();
    EXPECT_EQ(Record()->AreaInfo.Id, PLAYED);
    RollAndSeeThePawnMove();
    // The full count shows that the sound catalogue was taken whole. Waiting for it also keeps the
    // next check from running before the answer has been handled.
    Game().WaitUntil([&] { return Logged.Has(fmt::format("Loaded {} areas from server.", sound.size())); });
    EXPECT_FALSE(Logged.Has("which is being played"));
    EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
}

TEST_F(AreasAnswerTest, OneThatNamesAnAreaWithoutABoardLeavesItOutAndARecordInItGoesOn) {
    constexpr int BOARDLESS = 7;
    StartOnBoard();
    auto areas = Await(Services::Get<IVantoroApi>()->Areas().GetAllAreas()).value();
    StopGame();
    // The new area goes between the first and the second, so if it were kept, `GetNext(0)` would
    // return 7 and not 1.
    areas.insert(
        areas.begin() + 1,
        IxArea{.Id = BOARDLESS, .Status = IxAreaStatus::Active, .Name = "Nowhere", .Rewards = IxAreaRewards{}});
    Server.Answer("200 OK", "{}");
    Server.AnswerRawTo("GET /api/ix/v1/areas/registry", ScriptedServer::Response("404 Not Found"),
                       ScriptedServer::Ending::Close);
    Server.AnswerRawTo("GET /api/ix/v1/areas", ScriptedServer::Response("200 OK", Json::Write(areas)),
                       ScriptedServer::Ending::Close);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = Server.SiteRoot();
    PlayOnUntilRoll();
    Game().WaitUntil([this] { return Logged.Has("areas from server"); });
    EXPECT_TRUE(Logged.Has(fmt::format("hold {}, which no board of this game shows", BOARDLESS)));
    // The first city leads on to the second, as it did.
    EXPECT_EQ(Require(Services::Get<IAreaService>()->GetNext(0)).Id, 1);
    RollAndSeeThePawnMove();

    // One that an earlier answer left in the cache, with a record that went there.
    Record()->AreaInfo = UserAreaInfo{.Id = BOARDLESS, .CompletedAreas = {0}};
    StopGame();
    Files::Replace(Home.Path() / fmt::format("data/areas/Area_{}.json", BOARDLESS),
                   Json::Write(Area{.Id = BOARDLESS, .Name = "Nowhere"}));
    Logged.Clear();
    PlayOnUntilRoll();
    // Area 0 is completed and area 7 has no board, so the record moves on to area 1.
    EXPECT_EQ(Record()->AreaInfo.Id, 1);
    RollAndSeeThePawnMove();
    EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
}

using LostPicturesTest = BadBackendTest;

TEST_F(LostPicturesTest, QuizzesWhosePicturesTheBackendLacksGiveWayToOthersAndNoConnectionIsNeverClaimed) {
    using namespace Sample;
    StartOnBoard();
    StopGame();
    // The device has lost every stored quiz picture, and the backend those of the quizzes that the device holds.
    std::filesystem::remove_all(Home.Path() / "data/quiz/ixquizimage");
    const std::string fresh = "ixquizimage/fresh.png";
    const auto answerFreshPicture = [&](std::string_view status, std::string_view body) {
        Server.AnswerRawTo("GET /images/resize:auto:0:572/gravity:ce/plain/" + fresh,
                           ScriptedServer::Response(status, body), ScriptedServer::Ending::Close);
    };
    // The bytes are those of a shipped picture, so the game can decode what it is sent.
    answerFreshPicture("200 OK",
                       Files::ReadBytes(InstallFolders::BackendContent() / "images/ixquizimage/lima.png").value());
    // Any other picture is answered with a 404, so a stored quiz whose picture file is gone can't
    // get it back.
    Server.AnswerRawTo("GET /images/", ScriptedServer::Response("404 Not Found"), ScriptedServer::Ending::Close);
    const std::string refill =
        ListJson({QuizJson("fresh", IxQuizCategory::ImagePlaces, PictureQuestion(fresh), MAP_GUESS)});
    Server.AnswerRawTo("POST /api/ix/v1/quizzes/", ScriptedServer::Response("200 OK", refill),
                       ScriptedServer::Ending::Close);
    Server.Answer("200 OK", "{}");
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = Server.SiteRoot();
    StartOnBoard();

    // The stored quizzes give way to one that the refill brings.
    RollOnto(TileType::ImageSeekrPlaces);
    AnswerQuiz(true);
    PlayOnUntilRoll();
    // The outer matcher asks for exactly one event. A stored quiz that had been started before the
    // fresh one would show up as a second.
    EXPECT_THAT(Reported("board_event_started"), ElementsAre(Contains(Pair("quiz_id", "fresh"))));

    // With no picture to be had at all, the tile gives the turn back.
    answerFreshPicture("404 Not Found", "");
    // The picture was stored when the quiz was played, so the file has to go as well as the
    // server's copy.
    std::filesystem::remove(Home.Path() / "data/quiz" / fresh);
    RollOnto(TileType::ImageSeekrPlaces);
    // No quiz is answered here: the roll has to become possible again without one.
    PlayOnUntilRoll();
    EXPECT_EQ(Logged.Count("Failed to get quizzes from storage and API for type: ImagePlaces"), 1);

    RollOnto(TileType::Flags);
    AnswerQuiz(true);
    RollAndSeeThePawnMove();
    // One event is the fresh quiz and the other the flag quiz; the tile without a picture must not
    // have started one.
    EXPECT_EQ(Reported("board_event_started").size(), 2u);
    EXPECT_FALSE(HasToldOfNoConnection());
    EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
}

// With an empty prefix the tests are named by suite, test and row alone. The test library requires
// each `Name` to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BadBackendTest, testing::ValuesIn(MISBEHAVIOURS),
                         [](const auto& info) { return info.param.Name; });

/// One answer that no sound backend would send, to requests whose line starts so; every other request is answered
/// with nothing.
struct Oversized {
    const char* Name;
    const char* LineStart;
    // A function, not a string, so that these large bodies are built when their test runs and not
    // at program start.
    std::string (*Body)();
    /// Of the log line that refuses it.
    const char* Refusal;
};

constexpr int LONG_LIST = 200'000;

// Writes a JSON list of `count` entries, the entry being made from its index. Three entries of
// `{}` give `[{},{},{}]`.
template <class Entry>
std::string ListOf(Entry entry, int count = LONG_LIST) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back(entry(i));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

// The token has `2 << 20`, that is 2,097,152, letters. Each area of the second row takes at least
// 75 bytes, so 200,000 of them exceed 15 million bytes and are refused for length, while the tiny
// entries of the last row are refused for their number.
const Oversized OVERSIZED[] = {
    {"Token", "POST /api/ix/v1/auth", [] { return fmt::format(R"({{"Token":"{}"}})", std::string(2 << 20, 'a')); },
     "Refused a token"},
    {"Areas", "GET /api/ix/v1/areas",
     [] {
         return ListOf([](int i) {
             return fmt::format(
                 R"({{"Id":{0},"Status":1,"Rewards":{{"Coins":1}},"Upgrades":[{{"ImageUrl":"{0}.png"}}]}})", i);
         });
     },
     "The answer is longer than"},
    // Within the bound of list entries, and each with a picture to load and hold.
    {"ManyAreas", "GET /api/ix/v1/areas",
     [] {
         // Each area brings two list entries, itself and its one upgrade, so the total stays about
         // 200 below the bound. The refusal must therefore come from the check on the catalogue.
         constexpr int COUNT = IxResponseExtensions::MAX_LIST_ENTRIES / 2 - 100;
         return ListOf(
             [](int i) { return fmt::format(R"({{"Id":{0},"Status":1,"Upgrades":[{{"ImageUrl":"{0}.png"}}]}})", i); },
             COUNT);
     },
     "GET Areas refused a catalogue of"},
    {"Experiments", "POST /api/v3/experiments", [] { return ListOf([](int) { return std::string("{}"); }); },
     "the answer holds more than"},
};

using OversizedAnswerTest = ScriptedBackendTest<Oversized>;

TEST_P(OversizedAnswerTest, IsRefusedOnceAndTheGameGoesOn) {
    StartOnBoard();
    StopGame();
    const Oversized& answer = GetParam();
    Server.Answer("200 OK");
    Server.AnswerRawTo(answer.LineStart, ScriptedServer::Response("200 OK", answer.Body()),
                       ScriptedServer::Ending::Close);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = Server.SiteRoot();
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Board"; }, 900);
    // Gives the game time to ask again or to start loading pictures, which the counts below would
    // then show.
    Game().Wait(60);
    RollAndSeeThePawnMove();

    EXPECT_GE(Logged.Count(answer.Refusal), 1);
    // What the answer was refused for is the only request that failed in the client.
    EXPECT_EQ(Logged.Count("SendRequestInternal failed"), Logged.Count("The answer is longer than"));
    const auto requests = Server.Requests();
    // The catalogues name a picture for each area. A refused one must not have its pictures
    // fetched all the same.
    EXPECT_LT(std::ranges::count_if(
                  requests, [](const auto& request) { return request.Line.find("/images/") != std::string::npos; }),
              100);
    // A log line for each of 200,000 entries would go far beyond this.
    EXPECT_LT(Logged.Lines().size(), 10'000);
}

using CookieAndRedirectTest = BadBackendTest;

TEST_F(CookieAndRedirectTest, TheJarKeepsWhatTheStandardSaysWithinBoundsAndNoRequestLeavesTheServer) {
    // `cookiesNamed("flood", 2)` gives one header line for `flood0` and one for `flood1`, each
    // with the value 1.
    const auto cookiesNamed = [](std::string_view prefix, int count) {
        std::string headers;
        for (int i = 0; i < count; ++i) {
            headers += fmt::format("Set-Cookie: {}{}=1; Path=/\r\n", prefix, i);
        }
        return headers;
    };
    /// Of the requests from the `first` on.
    const auto cookieHeaders = [this](size_t first) {
        std::vector<std::string> sent;
        const auto requests = Server.Requests();
        for (size_t i = first; i < requests.size(); ++i) {
            std::ranges::copy_if(requests[i].Headers, std::back_inserter(sent),
                                 [](const std::string& header) { return header.starts_with("Cookie: "); });
        }
        return sent;
    };
    // A second server, to which the last case redirects. It should receive no request in the whole
    // test.
    const ScriptedServer elsewhere;
    struct Case {
        std::string_view Name;
        std::string Headers;
        /// What the requests of the next start carry, and what none of them does.
        std::string_view Sent;
        // A `-` occurs in none of the cookies set here, so it stands for nothing to look for. The
        // equals sign in `flood0=` keeps the check to that one cookie, the first of the flood,
        // which has to give way to later ones.
        std::string_view Unsent;
    };
    // Each case follows the one before. The headers of 2500 cookies are too long to be read.
    const Case cases[] = {
        {"a device token", "Set-Cookie: devicetoken=abc; Path=/\r\n", "devicetoken=abc", "-"},
        {"its expiry", "Set-Cookie: devicetoken=; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT\r\n", "",
         "devicetoken"},
        {"no name", "Set-Cookie: =evil; Path=/\r\nSet-Cookie: evil; Path=/\r\n", "", "evil"},
        {"a flood", cookiesNamed("flood", 1000), "flood999=1", "flood0="},
        {"a flood too long to read", cookiesNamed("long", 2500), "flood999=1", "long"},
        {"a redirect elsewhere", fmt::format("Location: {}/elsewhere\r\n", elsewhere.SiteRoot()), "", "-"},
    };
    StartOnBoard();
    StopGame();
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = Server.SiteRoot();
    // Each case takes two starts: the first receives the headers, and the second, with plain
    // answers, shows which cookies the jar sends back. The jar on disk passes from case to case,
    // which is why `flood999` is still expected after the unread flood.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Server.Answer(test.Name == "a redirect elsewhere" ? "302 Found" : "200 OK", "{}", test.Headers);
        PlayOnUntilRoll();
        Game().Wait(10);
        StopGame();

        Server.Answer("200 OK", "{}");
        // Counted while no game runs, so that the requests of the first start stay out of the
        // check.
        const size_t first = Server.Requests().size();
        PlayOnUntilRoll();
        // A case that expects no cookie may send no such header at all, and waiting for one would
        // then not end.
        Game().WaitUntil([&] { return !cookieHeaders(first).empty() || test.Sent.empty(); });
        const std::string sent = fmt::to_string(fmt::join(cookieHeaders(first), "\n"));
        EXPECT_THAT(sent, testing::HasSubstr(std::string(test.Sent)));
        EXPECT_THAT(sent, testing::Not(testing::HasSubstr(std::string(test.Unsent))));
        const auto stored = Json::Read<std::vector<Cookie>>(Files::ReadText(Home.Path() / "data/cookies").value());
        // The bound is checked on the file, so it covers the cookies that are kept between starts
        // too.
        EXPECT_LE(stored.size(), CookieJar::MAX_COOKIES_PER_DOMAIN);
        RollAndSeeThePawnMove();
        EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
        StopGame();
    }
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, OversizedAnswerTest, testing::ValuesIn(OVERSIZED),
                         [](const auto& info) { return info.param.Name; });

} // namespace

} // namespace kelmora
