/*
 * Checks the weekly race: its group, its standings, the upload of points and the way rivals score.
 * The BackendRace tests go through HTTP and move `_now` to reach other days and weeks, reading
 * standings with CurrentRace, OwnPoints and BestRival. The BackendRivals tests need no backend:
 * they build groups from a seed and ask each Rival for its points at a given time.
 */
#include "server/impl/rival.hpp"
#include "tests/server/backend_fixture.hpp"

#include <set>

namespace kelmora::server {
namespace {

class BackendRace : public BackendFixture {
protected:
    Json CurrentRace() { return Ask("GET", "co-explorers/current")["Events"].at(0); }

    // The standings must include the player, as the result of the search is used without a check.
    static int OwnPoints(const Json& race) {
        const Json& standings = race["Progress"];
        const auto self = std::find_if(standings.begin(), standings.end(),
                                       [](const Json& member) { return member["IsSelf"].get<bool>(); });
        return self->at("TravelPoints");
    }

    // Gives 0 when no rival has points yet.
    static int BestRival(const Json& race) {
        int best = 0;
        for (const Json& member : race["Progress"]) {
            best = member["IsSelf"] ? best : std::max(best, member["TravelPoints"].get<int>());
        }
        return best;
    }
};

TEST_F(BackendRace, TheGroupHasThePlayerAndNineteenDifferentRivals) {
    SignIn();
    // The second result has no IsCorrect and must count as wrong, which gives the pair true and
    // false below.
    Ask("POST", "quizzes/results", R"({"Results": [{"QuizId": "a", "IsCorrect": true}, {"QuizId": "b"}]})"_json);
    const Json group = Ask("GET", "co-explorers/current");

    std::set<std::string> names;
    for (const Json& member : group["CoExplorers"]) {
        names.insert(member["ScreenName"].get<std::string>());
        EXPECT_EQ(member["IsSelf"], member["UserId"] == group["UserId"]);
        if (member["IsSelf"]) {
            EXPECT_EQ(member["LatestQuizResults"], Json({true, false}));
        } else {
            EXPECT_EQ(member["LatestQuizResults"].size(), 5u);
        }
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(group["Events"][0]["EventType"], 1);
    EXPECT_EQ(group["Events"][0]["Progress"].size(), 20u);
    // Quiz results alone bring no travel points.
    EXPECT_EQ(OwnPoints(group["Events"][0]), 0);
}

TEST_F(BackendRace, AnEndedRaceLeavesTheGroupButKeepsItsStandings) {
    SignIn();
    Ask("POST", "co-explorers/increment-counts", R"([{"UtcDate": "2025-01-06", "TravelPoints": 100}])"_json);
    // Uploads add up, and each entry counts for the race of its own date: 100 + 20 + 3 make 123
    // for this week, while the 4000 of 13 January wait for the next race.
    Ask("POST", "co-explorers/increment-counts", R"([{"UtcDate": "2025-01-06", "TravelPoints": 20},
        {"UtcDate": "2025-01-12", "TravelPoints": 3}, {"UtcDate": "2025-01-13", "TravelPoints": 4000}])"_json);
    // The last second of the race, which its EndTime names, still belongs to it.
    _now = Monday + Week - 1;
    const Json last = CurrentRace();
    EXPECT_EQ(last["StartTime"], Monday);
    EXPECT_EQ(last["EndTime"], _now.load());
    EXPECT_EQ(OwnPoints(last), 123);

    // A new seed in the settings must not change the standings of a race that the player was in.
    _settings.Seed = 8;
    Restart();
    _now += Day;
    EXPECT_EQ(Ask("GET", "co-explorers/current")["Events"].size(), 1u);
    EXPECT_NE(CurrentRace()["EventId"], last["EventId"]);
    EXPECT_EQ(OwnPoints(CurrentRace()), 4000);
    EXPECT_EQ(Ask("GET", "co-explorers/events/" + last["EventId"].get<std::string>()), last);

    // In turn: a week before the player joined, a week yet to come, a day that isn't a Monday, no
    // date at all, and an id of another form.
    for (const std::string id : {"race-2024-12-30", "race-2025-01-20", "race-2025-01-07", "race-", "other"}) {
        EXPECT_EQ(Send("GET", "/api/ix/v1/co-explorers/events/" + id).Status, 404) << id;
    }
}

TEST_F(BackendRace, ANewcomerOnSaturdayIsNotAWeekBehind) {
    // On the first Saturday the rivals must have some points but not those of a full five days. A
    // week later they have played since Monday and are far ahead.
    _now = Monday + 5 * Day;
    SignIn();
    EXPECT_THAT(BestRival(CurrentRace()), testing::AllOf(testing::Gt(0), testing::Lt(400'000)));
    _now += Week;
    EXPECT_GT(BestRival(CurrentRace()), 1'000'000);
}

TEST_F(BackendRace, ARefusedUploadAddsNothingAndHugeOnesDoNotWrap) {
    SignIn();
    // Two of these make 4,000,000,000, above the 2,147,483,647 that a 32-bit int holds, where a
    // plain sum could turn negative.
    const Json huge = {{"UtcDate", "2025-01-06"}, {"TravelPoints", 2'000'000'000}};
    const Json bad = {{"UtcDate", "2025-02-30"}, {"TravelPoints", 1}};
    // The valid entry comes first, so the 0 below shows that one bad date refuses the whole upload
    // and not just its own entry.
    EXPECT_EQ(Send("POST", "/api/ix/v1/co-explorers/increment-counts", Json::array({huge, bad}).dump()).Status, 400);
    EXPECT_EQ(OwnPoints(CurrentRace()), 0);
    Ask("POST", "co-explorers/increment-counts", Json::array({huge, huge}));
    EXPECT_GT(OwnPoints(CurrentRace()), 1'000'000'000);
}

// The Unix epoch was a Thursday, so four days after a whole number of weeks is a Monday. This one
// is 20,094 days on, or 1736121600, the same moment as the fixture's Monday.
constexpr Seconds SomeMonday = 2870 * Week + 4 * Day;

std::vector<Rival> GroupWithSeed(std::uint64_t seed) {
    Player player;
    player.Seed = seed;
    return Rival::GroupOf(player);
}

TEST(BackendRivals, TheirPointsGrowInSittingsAndNeverFall) {
    for (const Rival& rival : GroupWithSeed(1)) {
        int before = 0;
        int hoursPlayed = 0;
        for (Seconds time = SomeMonday; time < SomeMonday + Week; time += Hour) {
            const int points = rival.TravelPoints(SomeMonday, time);
            ASSERT_GE(points, before);
            // Adds one for an hour in which the points grew. Of the week's 168 steps, between 3
            // and 59 may do so.
            hoursPlayed += points > before;
            before = points;
        }
        EXPECT_THAT(hoursPlayed, testing::AllOf(testing::Gt(2), testing::Lt(60)));
    }
}

TEST(BackendRivals, ThePodiumTakesAKeenPlayer) {
    constexpr int Groups = 100;
    const auto timesAmongFirst = [](int places, int dailyPoints) {
        int times = 0;
        for (int seed = 0; seed < Groups; ++seed) {
            // The player is among the first `places` when fewer rivals than that reach the
            // player's total, so a tie counts against the player. For 300,000 a day the total is
            // 2,100,000.
            times += std::ranges::count_if(GroupWithSeed(seed), [&](const Rival& rival) {
                         return rival.TravelPoints(SomeMonday, SomeMonday + Week) >= 7 * dailyPoints;
                     }) < places;
        }
        return times;
    };
    // Out of 100 groups, 150,000 a day never reaches the first three, 300,000 does so in more than
    // half but seldom wins, and 600,000 nearly always wins.
    EXPECT_EQ(timesAmongFirst(3, 150'000), 0);
    EXPECT_GT(timesAmongFirst(3, 300'000), 50);
    EXPECT_LT(timesAmongFirst(1, 300'000), 10);
    EXPECT_GT(timesAmongFirst(1, 600'000), 95);
}

} // namespace
} // namespace kelmora::server
