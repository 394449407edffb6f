/*
 * Checks how quizzes are dealt from the category files and which uploaded results and events are
 * kept. Tests write a category with WriteCategory and ask for quizzes with Deal, which returns the
 * ids in the order received. Each deal adds to what the player has seen, so the order of deals
 * within a test matters, and signing in with another device starts a new history.
 */
#include "tests/server/backend_fixture.hpp"

#include <fmt/format.h>

#include <set>

namespace kelmora::server {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BackendQuizzes : public BackendFixture {
protected:
    BackendQuizzes() { SignIn(); }

    /// Quiz n is "<category>-<n>", of difficulty 1 + n % 4.
    void WriteCategory(int category, int count) {
        std::string lines;
        for (int number = 0; number < count; ++number) {
            const std::string id = fmt::format("{}-{}", category, number);
            // Difficulties go round in turn: quizzes 0 to 3 get 1 to 4, and quiz 4 gets 1 again.
            const int difficulty = 1 + number % 4;
            // An unindented dump has no raw tabs or line ends, so it fits in the last column of a
            // line.
            lines += fmt::format("{}\t{}\t{}\n", id, difficulty, Json{{"Id", id}, {"Difficulty", difficulty}}.dump());
        }
        WriteContent(fmt::format("quizzes/{}.tsv", category), lines);
    }

    std::vector<std::string> Deal(const std::string& route, const Json& body) {
        std::vector<std::string> ids;
        for (const Json& quiz : Ask("POST", "quizzes/" + route, body)) {
            ids.push_back(quiz["Id"]);
        }
        return ids;
    }
};

TEST_F(BackendQuizzes, EachWishGetsItsCategoryWithoutWhatItExcludes) {
    WriteCategory(1, 4);
    WriteCategory(9, 1);
    // Category 1 has only two quizzes left after its exclusions, despite the 15 asked for.
    // Category 2 has no file and adds nothing, and category 9 names no amount and gets one quiz.
    const Json wishes = R"([{"Category": 1, "Amount": 15, "Exclude": ["1-0", "1-2"], "QuizState": 1},
                            {"Category": 2, "Amount": 3}, {"Category": 9}])"_json;
    // The same player asks each time, so from the second route on everything has been seen and the
    // quizzes have to come round again.
    for (const char* route : {"area/0/random", "multiple-random", "area/12/random"}) {
        EXPECT_THAT(Deal(route, wishes), UnorderedElementsAre("1-1", "1-3", "9-0")) << route;
    }
    EXPECT_THAT(Deal("random", wishes[2]), ElementsAre("9-0"));
}

TEST_F(BackendQuizzes, NothingRepeatsUntilTheCategoryIsUsedUp) {
    WriteCategory(1, 13);
    const Json four = {{"Category", 1}, {"Amount", 4}};
    std::set<std::string> seen;
    // Adds the dealt ids to `seen` and gives the number of different ones, so a repeat within one
    // deal shows as a smaller number.
    const auto take = [&](const Json& wish) {
        const std::vector<std::string> ids = Deal("random", wish);
        seen.insert(ids.begin(), ids.end());
        return std::set(ids.begin(), ids.end()).size();
    };

    // Four dealt and three excluded make 7 of 13 seen. The deal after the restart brings 11, and
    // the next one takes the last two and fills up with two repeats.
    take({{"Category", 1}, {"Amount", 4}, {"Exclude", {"1-0", "1-4", "1-8"}}});
    seen.insert({"1-0", "1-4", "1-8"});
    Restart();
    take(four);
    EXPECT_EQ(seen.size(), 11u) << "quizzes that the player once held count as seen";
    EXPECT_EQ(take(four), 4u);
    EXPECT_EQ(seen.size(), 13u);

    SignIn("another");
    EXPECT_EQ(take({{"Category", 1}, {"Amount", 13}}), 13u);
}

// The bank keeps nothing of a category between deals, which would hold over a megabyte of text in the game that runs
// the backend beside it: each deal reads the category as it is then.
TEST_F(BackendQuizzes, EachDealReadsTheCategoryAsItIsThen) {
    WriteCategory(1, 2);
    EXPECT_THAT(Deal("random", {{"Category", 1}, {"Amount", 2}}), UnorderedElementsAre("1-0", "1-1"));
    // Both older quizzes have been seen, so only the one just added can be dealt now.
    WriteCategory(1, 3);
    EXPECT_THAT(Deal("random", {{"Category", 1}, {"Amount", 1}}), ElementsAre("1-2"));
}

TEST_F(BackendQuizzes, LaterAreasAskHarderQuestions) {
    WriteCategory(1, 400);
    const auto meanDifficulty = [&](const std::string& area) {
        // A player for each area keeps the deals of one area from affecting the next.
        SignIn("in-area-" + area);
        double sum = 0;
        for (const Json& quiz :
             Ask("POST", "quizzes/area/" + area + "/random", R"([{"Category": 1, "Amount": 50}])"_json)) {
            sum += quiz["Difficulty"].get<int>();
        }
        // Dividing by 50 relies on a full deal. An even pick from the four difficulties would
        // average 2.5.
        return sum / 50;
    };
    EXPECT_LT(meanDifficulty("0"), 1.7);
    EXPECT_GT(meanDifficulty("3"), 2.0);
}

TEST_F(BackendQuizzes, TheNewestResultsAndEventsAreKept) {
    // Takes effect only with the backend that Restart builds.
    _settings.MaxKeptRecords = 2;
    Restart();
    for (const std::string name : {"a", "b", "c"}) {
        Ask("POST", "quizzes/results", {{"Results", Json::array({{{"QuizId", name}, {"SubmittedAnswer", -1}}})}});
        EXPECT_EQ(Send("PUT", "/api/ix/v2/logs", R"({"events":[{"EventName":")" + name + "\"}]}").Status, 204);
    }
    // The second restart shows that the two newest records come from the stored state and not from
    // memory.
    Restart();
    EXPECT_THAT(_backend->ReportedQuizIds(), ElementsAre("b", "c"));
    EXPECT_THAT(_backend->AnalyticsEvents(), ElementsAre(R"({"EventName":"b"})", R"({"EventName":"c"})"));
}

} // namespace
} // namespace kelmora::server
