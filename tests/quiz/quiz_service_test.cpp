/*
 * Runs the quiz module against a scripted server and real files in the test's data folder,
 * checking how quizzes are stored, taken, refilled, judged and reported. The fixture installs the
 * module with a goal counter and an idle profiler as doubles, and a test can start it again to act
 * out a restart. Tests mostly seed category files directly, script the next server answers, call
 * the service or the store, then look at files, requests and log lines. Request counts matter
 * throughout, because several checks read requests by position. The first few tests need no
 * fixture and cover the JSON forms and the country lookup.
 */
#include "backend/models/ix_quiz_request.hpp"
#include "content/assets/assets_module_installer.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/goals/goal_service.hpp"
#include "quiz/model/bundled_quiz.hpp"
#include "quiz/model/country_registry.hpp"
#include "quiz/quiz_module_installer.hpp"
#include "quiz/service/quiz_service.hpp"
#include "quiz/store/impl/quiz_storage.hpp"
#include "quiz/streak/streak_service.hpp"
#include "tests/quiz/sample_quizzes.hpp"
#include "tests/world/world_test.hpp"

namespace kelmora {

namespace {

using namespace Sample;
using enum IxQuizCategory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These are option numbers, not flags: the sample quiz that the tests build by default is answered
// correctly by option 1, and option 0 is a wrong choice.
constexpr int RIGHT = 1;
constexpr int WRONG = 0;

// Sums progress per goal type and ignores every other goal call, so a test can read how often
// answering a quiz moved a goal.
struct CountingGoals final : IGoalService {
    // A type seen for the first time starts from zero in the map, so reading a type that never
    // moved also gives 0.
    void UpdateGoalProgress(GoalType type, int progress) override { Progress[type] += progress; }

    void RegisterGoal(const Goal&, const std::string&) override {}
    void UnregisterGoals(const std::string&) override {}
    Task<std::shared_ptr<GoalProgression>> GetGoalProgress(Goal, std::string) override { return {}; }
    void CompleteGoalProgress(GoalType) override {}
    Task<std::vector<std::shared_ptr<GoalProgression>>> GetGoalProgressByParent(std::string) override { return {}; }
    Task<> CompleteGoalProgressByParent(std::string) override { return {}; }

    std::map<GoalType, int> Progress;
};

struct IdleProfiler final : INewProfilerService {
    int GetAverageFps() const override { return 0; }
    int GetAverageMemoryUsage() const override { return 0; }
    int GetAverageMemoryReserved() const override { return 0; }
    void SetView(const std::string&, float) override {}
    void StartProfile(const std::string&) override {}
    void StartProfile(const std::string&, float) override {}
    void EndProfile(const std::string&) override {}
    void ProfileSnapshot(const std::string&) override {}
};

// Keeps the order and any duplicates of the list, which the ordered comparisons rely on. Each
// entry is dereferenced, so the list must hold no null.
std::vector<std::string> IdsOf(const IQuizStorage::QuizList& quizzes) {
    std::vector<std::string> ids;
    for (const auto& quiz : quizzes) {
        ids.push_back(quiz->Id);
    }
    return ids;
}

// Seeds and inspects the same files that the installed service works on. Store is made separately
// instead of being fetched from Services, so the two see each other's changes through those files.
class QuizServiceTest : public WorldTest {
protected:
    QuizServiceTest() {
        // Set before the start so that a request has an answer from the outset. It also remains
        // the answer for tests that script none: an empty list, which is no picture either.
        Server.Answer("200 OK", "[]");
        Start();
    }

    // Calling this again acts as a restart: the modules are installed and initialised anew while
    // the data files stay. Whatever a test still sees afterwards, such as a streak or unsent
    // results, must have been persisted. The doubles are registered before the modules, so they
    // are in place for the installation and initialisation.
    void Start() {
        InstallPlayer();
        Services::Add<IGoalService>(Goals);
        Services::Add<INewProfilerService>(std::make_shared<IdleProfiler>());
        AssetsModuleInstaller::Install();
        QuizModuleInstaller::Install();
        Store = std::make_shared<QuizStorage>();
        Await(QuizModuleInstaller::InitializeAsync());
    }

    static IQuizService& Quizzes() { return *Services::Get<IQuizService>(); }
    static IStreakService& Streaks() { return *Services::Get<IStreakService>(); }
    // A real image, 3 pixels wide and 2 high. Tests recognise it after decoding by its width of 3.
    static std::string Picture() { return Bitmap({3, 2}).EncodePng(); }

    // Overwrites the whole category file without going through the store, so tests can plant
    // duplicates, unplayable quizzes or nulls that merging might not let in.
    static void Put(IxQuizCategory category, const std::vector<std::string>& quizzes) {
        Files::Replace(QuizStorage::GetQuizCategoryPath(category), ListJson(quizzes));
    }
    // The ids run from "0" to count - 1 in file order, which lets a test predict the next quiz
    // taken and the ids a refill should exclude.
    static void Fill(IxQuizCategory category, int count) {
        std::vector<std::string> quizzes;
        for (int i = 0; i < count; ++i) {
            quizzes.push_back(QuizJson(std::to_string(i), category));
        }
        Put(category, quizzes);
    }

    std::vector<std::string> Stored(IxQuizCategory category) { return IdsOf(Await(Store->GetStoredQuizzes(category))); }
    // Reads the latest request only, so it must be called before anything else is sent, and that
    // request must be one for quizzes.
    std::vector<IxQuizRequest> LastWishes() const {
        return Json::Read<std::vector<IxQuizRequest>>(Server.LastRequest().Body);
    }
    /// The ids in each upload from that request on.
    std::vector<std::string> Reported(size_t firstRequest = 0) const {
        std::vector<std::string> ids;
        const auto requests = Server.Requests();
        for (size_t i = firstRequest; i < requests.size(); ++i) {
            for (const QuizResultReport& report : Json::Read<QuizResultRequest>(requests[i].Body).Results) {
                ids.push_back(report.QuizId);
            }
        }
        return ids;
    }

    // Builds a fresh quiz for each call, so several answers under the same id do not share a quiz
    // object. The default mode is one that counts towards the streak, as opposed to NoStreak.
    std::shared_ptr<QuizResult> Answer(int option, std::string_view id = "q", MiniGameMode mode = {}) {
        return Await(Quizzes().EvaluateAnswer({option, 1234}, Quiz(id), mode));
    }

    // Initialised before the constructor body runs, so Start can already register it. A second
    // Start registers the same object again, and its counts carry over.
    std::shared_ptr<CountingGoals> Goals = std::make_shared<CountingGoals>();
    std::shared_ptr<QuizStorage> Store;
};

// Values equal to their defaults are left out of the JSON, while derived ones are written: an
// error margin of 10 percent on a maximum of 4000 gives the 400.0.
TEST(QuizRecord, SurvivesItsJsonWithoutItsDefaults) {
    const std::string json = Json::Write(Quiz("q", Distance, DISTANCE_QUESTION, SLIDER));
    EXPECT_THAT(json, HasSubstr(R"("Answer":{"Type":5,"MaxValue":4000,"Step":100,"ErrorMargin":10,)"
                                R"("CorrectAnswer":1400,"ErrorMarginAmount":400.0},"Results":[],"TimeLimit":15})"));
    // Comparing text with text shows that reading loses nothing that writing puts out, without
    // comparing field by field.
    EXPECT_EQ(Json::Write(IxQuizConverter().ReadJson(JsonValue::Parse(json))), json);
}

// With no numbers in its JSON, the slider accepts 3500 to 6500, both ends included, which is 1500
// either side of 5000. Answer type 6 is the map guess, and converting such a quiz leaves both
// question and answer empty.
TEST(QuizRecord, AShippedQuizTakesItsDefaultsAndCannotHoldAMapGuess) {
    const auto slider = Json::Read<BundledQuiz>(R"({"_id":"a","_questionType":5,"_answerType":5})").ToIxQuiz();
    const auto answer = slider->AnswerAs<IxQuizAnswerDistanceSlider>();
    EXPECT_TRUE(answer->IsCorrect(3500) && answer->IsCorrect(6500));
    EXPECT_FALSE(answer->IsCorrect(3499) || answer->IsCorrect(6501));

    const auto map = Json::Read<BundledQuiz>(R"({"_id":"b","_answerType":6})").ToIxQuiz();
    EXPECT_FALSE(map->Question || map->Answer);
}

// The lookup ignores case but goes by the two-letter code: "pe" finds Peru, while "PER" finds
// nothing although the entry carries it.
TEST(QuizRecord, TheCountryRegistryFindsACodeInEitherCase) {
    TextAsset json;
    json.Bytes = R"([{"name":"Peru","alpha2":"PE","alpha3":"PER"}])";
    CountryRegistry registry;
    registry.InjestJSON(json);
    EXPECT_EQ(registry.GetCountryFromCountryCode("pe"), "Peru");
    EXPECT_EQ(registry.GetCountryFromCountryCode("PER"), std::nullopt);
}

TEST_F(QuizServiceTest, MergingKeepsTheStoredQuizAndOverlappingChangesLoseNothing) {
    // A quiz of another category and a null are both left out. As nothing remains to save, not
    // even the folder is created.
    Await(Store->SaveQuizzes(Flag, {Quiz("other", Distance), nullptr}));
    EXPECT_FALSE(std::filesystem::exists(Data("quiz")));

    // The stored "b" asks a flag question, unlike the "b" saved below, so its question type tells
    // later which of the two survived. "c" is there twice to show that duplicates collapse.
    Put(Flag, {QuizJson("x"), QuizJson("b", Flag, FLAG_QUESTION), QuizJson("c"), QuizJson("c")});
    // The three changes overlap on one file. If each read the file before the others had written,
    // the last write would undo the rest. Stored quizzes come first and new ones follow: x, b, c,
    // c loses x and the second c, then gains a and d, which gives b, c, a, d.
    Await(WhenAll({Store->SaveQuizzes(Flag, {Quiz("a"), Quiz("b")}), Store->DeleteQuiz(Flag, "x"),
                   Store->SaveQuizzes(Flag, {Quiz("d")})}));
    const auto quizzes = Await(Store->GetStoredQuizzes(Flag));
    EXPECT_THAT(IdsOf(quizzes), ElementsAre("b", "c", "a", "d"));
    EXPECT_EQ(quizzes[0]->QuestionType, IxQuizQuestionType::Flag);
}

TEST_F(QuizServiceTest, ADamagedFileCountsAsEmptyAndIsReplaced) {
    // One file is cut off in the middle of its JSON, the other is valid JSON of the wrong shape.
    // Both have to be treated as empty rather than block the player.
    Files::Replace(Data("quiz/Flag.json"), R"([{"Id":"cut sho)");
    Files::Replace(Data("quiz/result_report.json"), "{}");
    Server.Answer("200 OK", ListJson({QuizJson("new")}));

    EXPECT_EQ(Await(Quizzes().GetQuiz(Flag))->Id, "new");
    Answer(RIGHT, "answered");
    // Request 0 was the refill for the damaged category, so the uploads start at 1.
    EXPECT_THAT(Reported(1), ElementsAre("answered"));
    // Each problem is logged once only: after the first replacement the files are readable again,
    // so a second line would mean that the damage had persisted.
    for (const char* text :
         {"Problem getting quiz: ", "Problem getting stored quizzes: ",
          "The damaged file Flag.json was replaced by quizzes with ids new: ", "Problem saving quiz result: "}) {
        EXPECT_EQ(Logged.Count(text), 1) << text;
    }
    EXPECT_FALSE(Logged.Has("Problem saving quizzes"));
}

// Ids that arrive as JSON numbers are held as text, so 7 becomes "7" and stays so in the report.
// The first quiz is handed out and leaves the file, and "8" remains.
TEST_F(QuizServiceTest, QuizzesThatThePeerNumbersArePlayedAndReported) {
    const auto numbered = [](int id) {
        return ReplaceAll(QuizJson("n"), R"("Id":"n")", fmt::format(R"("Id":{})", id));
    };
    Server.Answer("200 OK", ListJson({numbered(7), numbered(8)}));
    const auto quiz = Await(Quizzes().GetQuiz(Flag));
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->Id, "7");
    EXPECT_THAT(Stored(Flag), ElementsAre("8"));

    const size_t before = Server.Requests().size();
    Await(Quizzes().EvaluateAnswer({RIGHT, 1234}, quiz, {}));
    EXPECT_THAT(Reported(before), ElementsAre("7"));
}

// A quiz that cannot be shown must be passed over both by a random pick, which leaves the files
// alone, and by a take, which removes what it passes.
TEST_F(QuizServiceTest, WhatNoScreenCouldShowIsNeitherTakenNorPicked) {
    struct Case {
        IxQuizCategory Category;
        Half Question, Answer;
    };
    // Among these are a correct index of 1 or -1 in a list of one option, a slider whose two ends
    // are both 10, and distance questions without two usable places. The map guess is refused for
    // Flag, yet it is the answer that ImageCities needs.
    const Case cases[] = {
        {Flag, {3, ""}, TEXT_OPTIONS},
        {Flag, {9, ""}, TEXT_OPTIONS},
        {Flag, TEXT_QUESTION, {1, R"("TextOptions":["a","b","c","d","e"])"}},
        {Flag, TEXT_QUESTION, {1, R"("TextOptions":["a"],"CorrectAnswerIndex":1)"}},
        {Flag, TEXT_QUESTION, {1, R"("TextOptions":["a"],"CorrectAnswerIndex":-1)"}},
        {Flag, TEXT_QUESTION, {1, R"("TextOptions":["a"],"Type":5)"}},
        {Flag, TEXT_QUESTION, {4, R"("LocationOptions":[null])"}},
        {Flag, TEXT_QUESTION, MAP_GUESS},
        {ContinentAsia, TEXT_QUESTION, {2, R"("LocationOptions":[{"LocationName":"Nowhere"}])"}},
        {Distance, DISTANCE_QUESTION, {5, R"("MaxValue":10)"}},
        {Distance, DISTANCE_QUESTION, {5, R"("MinValue":10,"MaxValue":10,"Step":1)"}},
        {Distance, {5, fmt::format(R"("Locations":[{}])", PERU)}, SLIDER},
        {Distance, {5, fmt::format(R"("Locations":[{},{{}}])", PERU)}, SLIDER},
        {ImageCities, TEXT_QUESTION, TEXT_OPTIONS},
        {ImageCities, TEXT_QUESTION, {6, R"("Location":)" + PERU}},
    };
    for (const auto& [category, question, answer] : cases) {
        const std::string bad = QuizJson("bad", category, question, answer);
        SCOPED_TRACE(bad);
        // The bad quiz goes first, so a take has to get past it to reach the good one.
        Put(category, {bad, QuizJson("good", category, TEXT_QUESTION, category == ImageCities ? MAP_GUESS : SLIDER)});
        // Two are asked for and only one is playable. A pick that falls short returns nothing at
        // all, and it consumes nothing, so "good" is still there for the take below.
        EXPECT_THAT(Await(Quizzes().GetRandomQuizzes(2, {})), IsEmpty());
        EXPECT_EQ(Require(Await(Store->GetQuiz(category))).Id, "good");
        // Empty means that the bad quiz was deleted on the way and not merely skipped.
        EXPECT_THAT(Stored(category), IsEmpty());
    }
}

// The first take drops "junk" for its undecodable picture and then stops at the flag of an unknown
// country, returning null. The second take therefore finds "ok" at the front of the file.
TEST_F(QuizServiceTest, AQuizWhosePicturesFailIsDroppedWithItsFile) {
    Await(Store->SaveImages({{"ixquizimage/junk.png", "no picture"}, {"ixquizimage/ok.png", Picture()}}));
    const Half unknownFlag{3, R"("Location":)" + Place("Atlantis", "QQ")};
    Put(Flag, {QuizJson("junk", Flag, PictureQuestion("ixquizimage/junk.png")), QuizJson("flag", Flag, unknownFlag),
               QuizJson("ok", Flag, PictureQuestion("ixquizimage/ok.png"), FLAG_OPTIONS)});

    // The backend sends no picture for the junk, so the take goes on, to the flag that can't be had.
    EXPECT_EQ(Await(Store->GetQuiz(Flag)), nullptr);
    const auto quiz = Await(Store->GetQuiz(Flag));
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(Require(quiz->QuestionAs<IxQuizQuestionCustomImage>()->ImageTexture).Width(), 3);
    EXPECT_NE(quiz->AnswerAs<IxQuizAnswerFlagOptions>()->LocationOptions[3]->FlagTexture, nullptr);
    // The junk picture went together with its quiz, while the picture of the quiz that was handed
    // out stays on disk.
    EXPECT_THAT(Store->GetStoredImageIds(), ElementsAre("ixquizimage/ok.png"));
}

// "gone" has no file and "spoilt" has one that does not decode. Both are fetched anew and written
// back, so the next use finds a good file. "offline" meets a 503 and is dropped without leaving a
// file behind.
TEST_F(QuizServiceTest, AStoredPictureThatIsGoneOrSpoiltIsDownloadedAgainWhileTheBackendAnswers) {
    Await(Store->SaveImages({{"ixquizimage/spoilt.png", "no picture"}}));
    const auto asking = [](const char* id) {
        return QuizJson(id, Flag, PictureQuestion(fmt::format("ixquizimage/{}.png", id)));
    };
    Put(Flag, {asking("gone"), asking("spoilt"), asking("offline")});
    Server.Answer("200 OK", Picture());
    for (const char* id : {"gone", "spoilt"}) {
        SCOPED_TRACE(id);
        const auto quiz = Await(Store->GetQuiz(Flag));
        ASSERT_NE(quiz, nullptr);
        EXPECT_EQ(Require(quiz->QuestionAs<IxQuizQuestionCustomImage>()->ImageTexture).Width(), 3);
        EXPECT_EQ(Files::ReadBytes(Data(fmt::format("quiz/ixquizimage/{}.png", id))), Picture());
    }
    EXPECT_EQ(Server.LastRequest().Line, "GET /images/resize:auto:0:572/gravity:ce/plain/ixquizimage/spoilt.png");

    Server.Answer("503 Service Unavailable");
    EXPECT_EQ(Await(Store->GetQuiz(Flag)), nullptr);
    EXPECT_THAT(Stored(Flag), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Data("quiz/ixquizimage/offline.png")));
}

// Any reply that yields no picture, even a 503 or a body that does not decode, lets the take move
// on to "text". A connection reset ends the take: the quiz at hand is lost, but "text" stays
// stored, so being offline does not empty a whole category.
TEST_F(QuizServiceTest, ATakeGoesPastPicturesThatTheBackendLacksButNotPastOneThatGetsNoAnswer) {
    struct Case {
        const char* Name;
        std::string Answer;
        ScriptedServer::Ending Ending = ScriptedServer::Ending::Close;
        bool GoesOn = true;
    };
    const Case cases[] = {
        {"404", ScriptedServer::Response("404 Not Found")},
        {"503", ScriptedServer::Response("503 Service Unavailable")},
        {"no picture", ScriptedServer::Response("200 OK", "no picture")},
        {"no answer", "", ScriptedServer::Ending::Reset, false},
    };
    for (const Case& backend : cases) {
        SCOPED_TRACE(backend.Name);
        Put(Flag, {QuizJson("gone", Flag, PictureQuestion("ixquizimage/gone.png")), QuizJson("text")});
        Server.AnswerRaw(backend.Answer, backend.Ending);
        const auto quiz = Await(Store->GetQuiz(Flag));
        EXPECT_EQ(quiz ? quiz->Id : "none", backend.GoesOn ? "text" : "none");
        EXPECT_EQ(Stored(Flag), backend.GoesOn ? std::vector<std::string>() : std::vector<std::string>{"text"});
    }

    // Each costs a request, so one take asks for so many only.
    std::vector<std::string> lacking;
    for (int i = 0; i < 16; ++i) {
        lacking.push_back(QuizJson(fmt::format("{}", i), Flag, PictureQuestion(fmt::format("ixquizimage/{}.png", i))));
    }
    // The only playable quiz sits behind sixteen lacking ones, one more than a single take will
    // ask for.
    lacking.push_back(QuizJson("text"));
    Put(Flag, lacking);
    Server.Answer("404 Not Found");
    const size_t before = Server.Requests().size();
    EXPECT_EQ(Await(Store->GetQuiz(Flag)), nullptr);
    // The first take drops ids 0 to 14 at one request each and gives up with null. The second asks
    // for 15 alone and then reaches "text".
    EXPECT_EQ(Server.Requests().size(), before + 15);
    EXPECT_EQ(Require(Await(Store->GetQuiz(Flag))).Id, "text");
}

// When every stored quiz falls away, the service refills from the backend and tries again, but
// only three times. Without that limit, a backend that keeps offering a quiz whose picture it
// lacks would hold the call in a loop.
TEST_F(QuizServiceTest, QuizzesWhosePicturesTheBackendLacksAreRefilledAFewTimesAtMost) {
    const auto asking = [](const char* id) {
        return QuizJson(id, ImagePlaces, PictureQuestion(fmt::format("ixquizimage/{}.png", id)), MAP_GUESS);
    };
    const std::string freshPicture = "GET /images/resize:auto:0:572/gravity:ce/plain/ixquizimage/fresh.png";
    Put(ImagePlaces, {asking("gone"), asking("lost")});
    Server.Answer("404 Not Found");
    // Requests with this line get their own answer, while the 404 above still goes to the other
    // picture requests.
    Server.AnswerRawTo("POST /api/ix/v1/quizzes", ScriptedServer::Response("200 OK", ListJson({asking("fresh")})),
                       ScriptedServer::Ending::Close);
    Server.AnswerRawTo(freshPicture, ScriptedServer::Response("200 OK", Picture()), ScriptedServer::Ending::Close);
    EXPECT_EQ(Require(Await(Quizzes().GetQuiz(ImagePlaces))).Id, "fresh");

    Server.AnswerRawTo(freshPicture, ScriptedServer::Response("404 Not Found"), ScriptedServer::Ending::Close);
    // The earlier success left the picture on disk. With the file still there, the refilled quiz
    // could be shown without a download and the 404 would never be met.
    std::filesystem::remove(Data("quiz/ixquizimage/fresh.png"));
    const size_t before = Server.Requests().size();
    EXPECT_EQ(Await(Quizzes().GetQuiz(ImagePlaces)), nullptr);
    EXPECT_EQ(Logged.Count("Failed to get quizzes from storage and API for type: ImagePlaces"), 1);
    // Each refill asks for the picture once, and drops the quiz when it is lacking.
    const auto requests = Server.Requests();
    std::vector<std::string> lines;
    for (size_t i = before; i < requests.size(); ++i) {
        // Keeps the text before the first space, which is the HTTP method: POST for a refill, GET
        // for a picture.
        lines.push_back(requests[i].Line.substr(0, requests[i].Line.find(' ')));
    }
    EXPECT_THAT(lines, ElementsAre("POST", "GET", "POST", "GET", "POST", "GET"));
    EXPECT_THAT(Stored(ImagePlaces), IsEmpty());
}

// Picture ids come with the quiz data and are used as paths below the quiz folder. An id that
// points outside it, at a category file, below one or at nothing must not be read, written or
// deleted.
TEST_F(QuizServiceTest, APictureIdReachesNoFileButAPicture) {
    Files::Replace(Data("secret.png"), Picture());
    Put(Distance, {QuizJson("kept", Distance)});
    // The loop uses each id in saving, in a take that needs the picture, and in deleting a quiz
    // that refers to it. "../secret.png" is a real picture, so only the refusal of its id explains
    // why the take yields nothing.
    for (const std::string id : {"../secret.png", "../new.png", "Distance.json", "ImageCities.json/x", ""}) {
        SCOPED_TRACE(id);
        Await(Store->SaveImages({{id, Picture()}}));
        Put(Flag, {QuizJson("a", Flag, PictureQuestion(id)), QuizJson("b", Flag, PictureQuestion(id))});
        EXPECT_EQ(Await(Store->GetQuiz(Flag)), nullptr);
        Await(Store->DeleteQuiz(Flag, "b"));
    }
    EXPECT_TRUE(std::filesystem::exists(Data("secret.png")));
    EXPECT_FALSE(std::filesystem::exists(Data("new.png")));
    EXPECT_FALSE(std::filesystem::exists(Data("quiz/ImageCities.json")));
    EXPECT_THAT(Stored(Distance), ElementsAre("kept"));
}

// Each category is kept at 15 quizzes, and when all are full no request is sent. Otherwise a
// single request carries one wish for each category that falls short.
TEST_F(QuizServiceTest, TheStartAsksOnceForWhatEachCategoryLacks) {
    for (const auto& category : Enumerators<IxQuizCategory>) {
        Fill(category.Value, 15);
    }
    Await(Quizzes().UpdateQuizStorage());
    EXPECT_THAT(Server.Requests(), IsEmpty());

    // One short of full and nearly empty: the wishes must ask for 15 - 14 = 1 and 15 - 2 = 13.
    Fill(CountryOutline, 14);
    Fill(ContinentSouthAmerica, 2);
    Record().AreaInfo.Id = 3;
    // The null in the answer has to be skipped without costing the quiz next to it.
    Server.Answer("200 OK", ListJson({"null", QuizJson("new", ContinentSouthAmerica)}));
    Await(Quizzes().UpdateQuizStorage());

    ASSERT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(Server.LastRequest().Line, "POST /api/ix/v1/quizzes/area/3/random");
    const auto wishes = LastWishes();
    ASSERT_EQ(wishes.size(), 2u);
    EXPECT_EQ(wishes[0].Category, ContinentSouthAmerica);
    EXPECT_EQ(wishes[0].Amount, 13);
    // The ids already stored are sent along so that the backend can choose others.
    EXPECT_THAT(wishes[0].Exclude, ElementsAre("0", "1"));
    EXPECT_EQ(wishes[1].Category, CountryOutline);
    EXPECT_THAT(Stored(ContinentSouthAmerica), ElementsAre("0", "1", "new"));
}

TEST_F(QuizServiceTest, ARefillThatFailsCostsNeitherTheQuizNorTheStart) {
    Fill(Flag, 3);
    int taken = 0;
    // Not JSON at all, a JSON null, and an object where a list is expected.
    for (const char* body : {"<html>", "null", "{}"}) {
        Server.Answer("200 OK", body);
        Await(Quizzes().UpdateQuizStorage());
        EXPECT_EQ(Require(Await(Quizzes().GetQuiz(Flag))).Id, std::to_string(taken++));
        // Taking a stored quiz sets off a refill that already counts it as missing. After the
        // first take two of three are left, so 15 - 2 = 13 are asked for, which is 12 + 1.
        EXPECT_EQ(LastWishes().at(0).Amount, 12 + taken);
    }
    EXPECT_EQ(Await(Quizzes().GetQuiz(Flag)), nullptr);
    EXPECT_EQ(Logged.Count("Failed to get quizzes from storage and API for type: Flag"), 1);
}

// "old" is already stored, and "b" and "c" share one new picture, so the update makes two
// requests: one for quizzes and one picture download. The blank id is passed over silently, while
// the two paths that lead elsewhere and the category file name are refused with a log line each.
TEST_F(QuizServiceTest, EachMissingPictureIsDownloadedOnceAndOneWithoutAPlaceNever) {
    Await(Store->SaveImages({{"ixquizimage/old.png", Picture()}}));
    const auto asking = [](const char* id, const char* picture) {
        return QuizJson(id, Flag, PictureQuestion(picture));
    };
    Server.Answer("200 OK", ListJson({asking("a", "ixquizimage/old.png"), asking("b", "ixquizimage/new.png"),
                                      asking("c", "ixquizimage/new.png"), asking("d", " "), asking("e", "../up.png"),
                                      asking("f", "/absolute.png"), asking("g", "Flag.json")}));
    Logged.Clear();
    Await(Quizzes().UpdateQuizStorage());
    EXPECT_EQ(Server.Requests().size(), 2u);
    // The scripted answer is the same for both requests, so new.png really holds the quiz list.
    // Storing a download does not decode it; that happens when a quiz is taken.
    EXPECT_THAT(Store->GetStoredImageIds(), ElementsAre("ixquizimage/new.png", "ixquizimage/old.png"));
    EXPECT_EQ(Logged.Count("Refused the "), 3);
}

TEST_F(QuizServiceTest, TheShippedQuizzesPlayOfflineAndEasyOnesArePickedFirst) {
    Server.Answer("503 Service Unavailable");
    Await(Quizzes().GetBundledQuizzes());
    EXPECT_TRUE(Logged.Has("Unbundled 40 quizzes."));
    // Picks leave the quizzes in storage: all 40 are returned here, and later picks still find
    // them.
    EXPECT_EQ(Await(Quizzes().GetRandomQuizzes(40, {})).size(), 40u);
    // With Flag given, fewer than 36 quizzes qualify, and a short pick comes back empty instead of
    // partly filled.
    EXPECT_THAT(Await(Quizzes().GetRandomQuizzes(36, {Flag})), IsEmpty());

    const auto easy = Quiz("easy", ContinentAsia);
    easy->Difficulty = IxDifficulty::Easy;
    Await(Store->SaveQuizzes(ContinentAsia, {easy}));
    // The easy quiz must lead even though 40 others compete with it. Which one comes second is
    // left open.
    EXPECT_THAT(IdsOf(Await(Quizzes().GetRandomQuizzes(2, {}))), ElementsAre("easy", testing::_));
    EXPECT_EQ(Stored(ContinentAsia).size(), 6u);
}

// For a slider the reported result is the distance from the correct 1400: 1000 is 400 off and
// still right, 1801 is 401 off and wrong. The other kinds report the second number of the answer,
// here 77. A map guess counts up to and including 500.
TEST_F(QuizServiceTest, EachKindOfAnswerIsJudgedAndReported) {
    struct Case {
        Half Answer;
        int Submitted;
        std::string Report;
    };
    // False and 0 are defaults and left out of the report, so a wrong answer with option 0 shows
    // its result alone, while -1 is written.
    const Case cases[] = {
        {TEXT_OPTIONS, 1, R"("Result":77,"IsCorrect":true,"SubmittedAnswer":1})"},
        {NAME_OPTIONS, -1, R"("Result":77,"SubmittedAnswer":-1})"},
        {FLAG_OPTIONS, 0, R"("Result":77})"},
        {SLIDER, 1000, R"("Result":400,"IsCorrect":true,"SubmittedAnswer":1000})"},
        {SLIDER, 1801, R"("Result":401,"SubmittedAnswer":1801})"},
        {MAP_GUESS, 500, R"("Result":77,"IsCorrect":true,"SubmittedAnswer":500})"},
        {MAP_GUESS, 501, R"("Result":77,"SubmittedAnswer":501})"},
    };
    for (const auto& [answer, submitted, report] : cases) {
        const auto quiz = Quiz("q", Flag, TEXT_QUESTION, answer);
        const auto result = Await(Quizzes().EvaluateAnswer({submitted, 77}, quiz, MiniGameMode::NoStreak));
        // The closing bracket straight after the entry shows that it is the only one, so results
        // of earlier cases were not sent again.
        EXPECT_THAT(Server.LastRequest().Body, HasSubstr(R"("Results":[{"QuizId":"q",)" + report + "]"));
        EXPECT_EQ(result->IsCorrect, report.find("true") != std::string::npos);
    }
    // Three cases are right: the text option, the slider at 1000 and the map guess at 500.
    // NoStreak does not keep them from counting towards the goal.
    EXPECT_EQ(Goals->Progress[GoalType::QuizAnsweredCorrectly], 3);
}

// The first right answer pays the plain 5000 and each further one adds to it until the streak
// reaches its cap of 5, so the sixth pays 7500 like the fifth.
TEST_F(QuizServiceTest, AStreakRaisesThePayOutlastsARestartAndEndsWithAWrongAnswer) {
    std::vector<int> paid;
    for (int i = 0; i < 6; ++i) {
        paid.push_back(Answer(RIGHT)->RewardBundle->CoinsWithAllBonuses());
    }
    EXPECT_THAT(paid, ElementsAre(5000, 6000, 6500, 7000, 7500, 7500));

    Start();
    // NoStreak answers leave the streak alone in both directions: a right one pays no bonus and a
    // wrong one does not end it, so 5 is still current.
    EXPECT_EQ(Answer(RIGHT, "q", MiniGameMode::NoStreak)->RewardBundle->CoinsWithAllBonuses(), 5000);
    Answer(WRONG, "q", MiniGameMode::NoStreak);
    EXPECT_EQ(std::pair(Streaks().PreviousStreak(), Streaks().CurrentStreak()), std::pair(0, 5));

    EXPECT_EQ(Answer(WRONG)->RewardBundle->CoinsWithAllBonuses(), 1000);
    // The wrong answer moves the lost streak of 5 into the previous one and sets the current one
    // to 0.
    EXPECT_EQ(std::pair(Streaks().PreviousStreak(), Streaks().CurrentStreak()), std::pair(5, 0));
}

TEST_F(QuizServiceTest, ACheatCountsForGoalsAndStreakButIsNotReported) {
    // Set after the service has started, so the setting has to take effect at the time of the
    // answer. The wrong option is then paid and counted like a right one.
    Settings().SetInt(IQuizService::CHEATS_KEY, 1);
    EXPECT_EQ(Answer(WRONG)->RewardBundle->BaseCoins(), 5000);
    EXPECT_EQ(Goals->Progress[GoalType::QuizAnsweredCorrectly], 1);
    EXPECT_EQ(Streaks().CurrentStreak(), 1);
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

// Results that could not be sent are kept on disk and go out after a restart, ahead of newer ones.
// Three overlapping answers must neither lose a result nor send one twice.
TEST_F(QuizServiceTest, AnswersGivenOfflineOrAllAtOnceAreReportedOnceEach) {
    Server.Answer("503 Service Unavailable");
    Answer(RIGHT, "a");
    Answer(WRONG, "b");

    Server.Answer("200 OK");
    Start();
    std::vector<Task<std::shared_ptr<QuizResult>>> answers;
    for (const char* id : {"c", "d", "e"}) {
        answers.push_back(Quizzes().EvaluateAnswer({RIGHT}, Quiz(id), MiniGameMode::NoStreak));
    }
    Await(WhenAll(answers));
    // One more start gives any result still wrongly kept the chance to be sent again, which would
    // show as a repeated id.
    Start();
    // Requests 0 and 1 are the failed uploads for "a" and "b" and are skipped. The check fixes the
    // order of the ids but not how they are spread over the uploads.
    EXPECT_THAT(Reported(2), ElementsAre("a", "b", "c", "d", "e"));
}

} // namespace

} // namespace kelmora
