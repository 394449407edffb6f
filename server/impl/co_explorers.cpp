/*
 * Serves the player's group and its weekly race, and stores the points that the client reports.
 * The rivals follow from the player alone and their points from a span of time, while the player's
 * own points and quiz results are read from the database. `AddTravelPoints` keeps one sum per
 * player and day, and `RaceOfWeek` later adds up the days of its week. Both `CurrentGroup` and
 * `Race` build their race there, so the two agree on its form.
 */
#include "server/impl/co_explorers.hpp"

#include "server/impl/body.hpp"
#include "server/impl/database.hpp"
#include "server/impl/rival.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace kelmora::server::co_explorers {
namespace {

constexpr int WeeklyGlobeTrotter = 1;
constexpr std::string_view RaceIdPrefix = "race-";
// The client adds the points that it has not sent yet to its standing, in 32 bits.
constexpr std::int64_t MaxTravelPoints = std::numeric_limits<int>::max() / 2;
// A newcomer's group is about as new as they are: the board is alive, and the podium in reach on any weekday.
constexpr Seconds RivalsHeadStart = 8 * Hour;

/// A day counts for a race when its midnight lies in it, both ends included, so the race stops short of the next.
Seconds LastSecond(Seconds weekStart) {
    return weekStart + Week - 1;
}

// Group members and race standings differ only in their last entry, so its key and value come from
// the caller.
Json Member(const Identity& identity, bool isSelf, const char* key, Json value) {
    return {{"IsSelf", isSelf},
            {"UserId", identity.UserId},
            {"ScreenName", identity.ScreenName},
            {"Avatar", identity.Avatar},
            {key, std::move(value)}};
}

std::int64_t OwnTravelPoints(const Call& call, Seconds weekStart) {
    const auto rows =
        call.Database.Run("SELECT SUM(points) FROM travel_points WHERE player_id = ? AND day BETWEEN ? AND ?",
                          {call.Player->UserId, weekStart, LastSecond(weekStart)});
    // A sum above 1073741823 is reported as that number; the stored points stay as they are.
    return std::min(rows.front().Number(0), MaxTravelPoints);
}

std::vector<bool> OwnLatestResults(const Call& call) {
    std::vector<bool> results;
    for (const Row& row :
         call.Database.Run("SELECT is_correct FROM quiz_results WHERE player_id = ? ORDER BY id DESC LIMIT ?",
                           {call.Player->UserId, Rival::LatestResultCount})) {
        // The query must give the newest first for its limit to keep the latest results. Inserting
        // each at the front turns them round, so the list runs from oldest to newest.
        results.insert(results.begin(), row.Number(0) != 0);
    }
    return results;
}

Json Members(const Call& call, const std::vector<Rival>& rivals) {
    Json members = Json::array();
    members.push_back(Member(*call.Player, true, "LatestQuizResults", OwnLatestResults(call)));
    for (const Rival& rival : rivals) {
        members.push_back(Member(rival, false, "LatestQuizResults", rival.LatestQuizResults(call.Now)));
    }
    return members;
}

Json RaceOfWeek(const Call& call, const std::vector<Rival>& rivals, Seconds weekStart) {
    const bool isFirstRace = StartOfWeek(call.Player->JoinedAt) == weekStart;
    // For a player who joined on Wednesday at 12:00 the rivals start at 04:00 that day. Joining on
    // Monday at 03:00 would put their start on Sunday at 19:00, and `max` moves it back to Monday
    // 00:00. In later weeks they start with the week.
    const Seconds start = isFirstRace ? std::max(weekStart, call.Player->JoinedAt - RivalsHeadStart) : weekStart;
    // In the running race the rivals have points only up to now; in one that is over, up to its
    // last second.
    const Seconds end = std::min(call.Now, LastSecond(weekStart));

    Json standings = Json::array();
    for (const Rival& rival : rivals) {
        standings.push_back(Member(rival, false, "TravelPoints", rival.TravelPoints(start, end)));
    }
    // Last, as the client's order is stable: having won nothing is not worth a place among those who haven't either.
    standings.push_back(Member(*call.Player, true, "TravelPoints", OwnTravelPoints(call, weekStart)));
    return {{"EventType", WeeklyGlobeTrotter},
            {"EventId", fmt::format("{}{}", RaceIdPrefix, FormatDate(weekStart))},
            {"StartTime", weekStart},
            {"EndTime", LastSecond(weekStart)},
            {"Progress", std::move(standings)}};
}

bool TookPart(const Call& call, Seconds weekStart) {
    // If the clock now stands before the time of joining, `min` still lets the current week count.
    const Seconds first = StartOfWeek(std::min(call.Player->JoinedAt, call.Now));
    // Only a Monday names a race, so an id with the date of a Tuesday is refused although the date
    // is real. Weeks before the player joined and weeks yet to come are refused too.
    return weekStart == StartOfWeek(weekStart) && weekStart >= first && weekStart <= call.Now;
}

} // namespace

Response CurrentGroup(const Call& call) {
    // The one list serves both members and standings, so the same rivals appear in each.
    const std::vector<Rival> rivals = Rival::GroupOf(*call.Player);
    const Seconds weekStart = StartOfWeek(call.Now);
    return Reply({{"UserId", call.Player->UserId},
                  {"GroupId", "group-" + call.Player->UserId},
                  {"CoExplorers", Members(call, rivals)},
                  {"Events", Json::array({RaceOfWeek(call, rivals, weekStart)})},
                  {"StartTime", weekStart},
                  {"EndTime", LastSecond(weekStart)}});
}

Response Race(const Call& call) {
    const std::string_view id = call.Argument;
    // "race-2024-01-01" leaves "2024-01-01" to parse. A wrong prefix and a wrong date both give an
    // empty value, and so the same 404.
    const auto weekStart = id.starts_with(RaceIdPrefix) ? ParseDate(id.substr(RaceIdPrefix.size())) : std::nullopt;
    if (!weekStart || !TookPart(call, *weekStart)) {
        throw Refusal(Status::NotFound, "There is no such event");
    }
    return Reply(RaceOfWeek(call, Rival::GroupOf(*call.Player), *weekStart));
}

Response AddTravelPoints(const Call& call) {
    for (const Json& increment : ParseArrayOfObjects(call.Request)) {
        const std::optional<Seconds> day = ParseDate(ReadText(increment, "UtcDate"));
        const int points = ReadInt(increment, "TravelPoints");
        // An increment without a date is refused, while one without points counts as 0. Those
        // before it have been written by then, so keeping a refused body out as a whole rests on
        // the transaction around the handler.
        if (!day || points < 0) {
            RefuseBody("UtcDate is no date or TravelPoints is negative");
        }
        // `excluded` is the row that was to be inserted: with 30 points stored for the day and 20
        // sent, the row then holds 50.
        call.Database.Run("INSERT INTO travel_points VALUES (?, ?, ?) "
                          "ON CONFLICT DO UPDATE SET points = points + excluded.points",
                          {call.Player->UserId, *day, points});
    }
    return {};
}

} // namespace kelmora::server::co_explorers
