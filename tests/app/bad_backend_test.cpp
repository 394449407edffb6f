#include "tests/app/whole_game_test.hpp"
#include "tests/support/scripted_server.hpp"

namespace kelmora {

namespace {

struct Misbehaviour {
    const char* Name;
    /// Null for a backend that takes a request and resets the connection.
    const char* Status;
    const char* Body;
};

/// Every id, name and address that any answer has, leading out of the data folder.
constexpr const char* ESCAPING_OBJECT = R"({"UserId": "../../escaped", "Token": "t", "Version": "../../escaped",
    "Events": [{"EventId": "../../../escaped", "EventType": 1, "Progress": []}], "CoExplorers": [],
    "Bundles": {"../../escaped": {"Hash": "1", "Size": 1, "Status": 1, "Url": "/../escaped", "Revision": 9}},
    "Timestamp": 2000000000})";
constexpr const char* ESCAPING_QUIZZES = R"([{"Id": "../../escaped", "Category": 1, "QuestionType": 2, "AnswerType": 1,
    "Question": {"Type": 2, "Text": "?", "CustomImageUrl": "../../escaped.png"},
    "Answer": {"Type": 1, "TextOptions": ["a", "b"]}}])";

constexpr Misbehaviour MISBEHAVIOURS[] = {
    {"Resets", nullptr, ""},
    {"Fails", "500 Internal Server Error", "Oops"},
    {"SaysNothing", "200 OK", ""},
    {"SaysNull", "200 OK", "null"},
    {"SpeaksHtml", "200 OK", "<html>Log in to use this network</html>"},
    {"SendsWrongTypes", "200 OK", "[1, \"two\", {\"Id\": []}]"},
    {"SendsEscapingIds", "200 OK", ESCAPING_OBJECT},
    {"SendsEscapingQuizzes", "200 OK", ESCAPING_QUIZZES},
};

class BadBackendTest : public WholeGameTest, public testing::WithParamInterface<Misbehaviour> {
protected:
    void TearDown() override {
        StopGame();
        unsetenv("KELMORA_SIGNING_KEY");
        unsetenv("KELMORA_CLIENT_MAGIC");
    }

    ScriptedServer Server;
};

TEST_P(BadBackendTest, ARegisteredPlayerGetsToTheBoardAndNothingIsWrittenOutsideTheDataFolder) {
    Launch.Home = Home.Path() / "deep" / "down" / "home";
    StartOnBoard();
    StopGame();
    // So that the game asks for quizzes.
    std::filesystem::remove_all(Launch.Home / "data" / "quiz");

    const auto& [name, status, body] = GetParam();
    status ? Server.Answer(status, body) : Server.AnswerRaw("", ScriptedServer::Ending::Reset);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = Server.SiteRoot();
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Board"; }, 300);
    Game().Wait(30);
    StopGame();

    const std::string data = (Launch.Home / "data").string();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Home.Path())) {
        const std::string path = entry.path().string();
        EXPECT_TRUE(path.starts_with(data) || path.find("escaped") == path.npos) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(, BadBackendTest, testing::ValuesIn(MISBEHAVIOURS),
                         [](const auto& info) { return info.param.Name; });

} // namespace

} // namespace kelmora
