/*
 * Stores each player's progression as one JSON text and answers the requests that read, change or
 * clear it. Save and SaveStats both load the stored record, or an empty one, change their own part
 * and write the whole back, so neither loses what the other stored. The Read functions rebuild the
 * area and mission parts from known fields, which keeps other fields in a request out of the
 * record. Each handler works on call.Player, which must be set.
 */
#include "server/impl/progression.hpp"

#include "server/impl/body.hpp"
#include "server/impl/database.hpp"
#include "server/impl/text.hpp"

#include <algorithm>
#include <array>

namespace kelmora::server::progression {
namespace {

// The stats that have a name on the wire; the others come as their number.
constexpr std::array StatNames = {"None",
                                  "Xp",
                                  "Level",
                                  "Coins",
                                  "Tickets",
                                  "MaxTickets",
                                  "MaxMultiplier",
                                  "TicketsTimerStarted",
                                  "CurrentTileIndex",
                                  "TouristClashAmount",
                                  "BackwardTurns",
                                  "Onboarding",
                                  "OnboardingRoll",
                                  "OnboardingChance"};

bool IsStat(std::string_view key) {
    // Names must match exactly: "Coins" is a stat, "coins" is not.
    return ParseInt(key) || std::ranges::find(StatNames, key) != StatNames.end();
}

Json ReadAreaInfo(const Json& area) {
    return {{"Id", ReadInt(area, "Id")},
            {"UnlockedUpgrades", ReadTexts(area, "UnlockedUpgrades")},
            {"CompletedAreas", ReadInts(area, "CompletedAreas")}};
}

Json ReadMissionInfo(const Json& missions) {
    Json active = Json::array();
    for (const Json& mission : ReadObjects(missions, "Active")) {
        active.push_back({{"Id", ReadText(mission, "Id")},
                          {"Description", ReadText(mission, "Description")},
                          {"UtcExpirationTime", ReadInt(mission, "UtcExpirationTime")},
                          {"Claimed", ReadBool(mission, "Claimed")},
                          {"IsActive", ReadBool(mission, "IsActive")},
                          {"IsCompleted", ReadBool(mission, "IsCompleted")}});
    }
    return {{"Active", active}};
}

std::optional<std::string> StoredText(const Call& call) {
    const auto texts =
        call.Database.Texts("SELECT snapshot FROM progressions WHERE player_id = ?", {call.Player->UserId});
    // The player's id is the table's primary key, so there is at most one row.
    return texts.empty() ? std::nullopt : std::optional(texts.front());
}

Json StoredOrEmpty(const Call& call) {
    if (const std::optional<std::string> text = StoredText(call)) {
        return Json::parse(*text);
    }
    // Passing empty objects through the same readers gives a new record the shape of a saved one.
    // It has no Version until the first Save.
    return {{"UserId", call.Player->UserId},
            {"AreaInfo", ReadAreaInfo(Json::object())},
            {"MissionInfo", ReadMissionInfo(Json::object())},
            {"Stats", Json::object()}};
}

void Store(const Call& call, const Json& snapshot) {
    call.Database.Run("REPLACE INTO progressions VALUES (?, ?)", {call.Player->UserId, snapshot.dump()});
}

} // namespace

Response Get(const Call& call) {
    std::optional<std::string> text = StoredText(call);
    if (!text) {
        throw Refusal(Status::NotFound, "This player has saved no progression");
    }
    // The text goes out as it was stored, without being parsed again.
    return Response::OfJson(std::move(*text));
}

Response Save(const Call& call) {
    const Json body = ParseObject(call.Request);
    // Starting from the stored record keeps UserId and Stats, which this request doesn't replace.
    Json snapshot = StoredOrEmpty(call);
    snapshot["AreaInfo"] = ReadAreaInfo(ReadObject(body, "AreaInfo"));
    snapshot["MissionInfo"] = ReadMissionInfo(ReadObject(body, "MissionInfo"));
    snapshot["Version"] = ReadText(body, "Version");
    Store(call, snapshot);
    return {};
}

Response SaveStats(const Call& call) {
    const Json sent = ReadObject(ParseObject(call.Request), "Stats");
    Json snapshot = StoredOrEmpty(call);
    // Merges stat by stat: with Coins 50 and Xp 10 stored, a request with Coins 70 leaves Coins 70
    // and Xp 10. Storing waits until the loop is done, so an exception on the way leaves the old
    // record untouched.
    for (const auto& stat : sent.items()) {
        if (!IsStat(stat.key())) {
            RefuseBody("Stats holds an unknown stat");
        }
        // The client wraps each number in an object, as in {"Value": 70}; the record holds the
        // plain 70.
        snapshot["Stats"][stat.key()] = ReadInt(ReadObject(sent, stat.key().c_str()), "Value");
    }
    Store(call, snapshot);
    // Answers with all stats of the record, including those that the request didn't mention.
    return Reply(snapshot["Stats"]);
}

Response Reset(const Call& call) {
    // The players table is left out, so name, device and seed stay. A new table with a player's
    // progress needs its own statement here, or its rows would outlive a reset. Deleting nothing
    // is no error, so a reset can be repeated.
    for (const char* statement :
         {"DELETE FROM progressions WHERE player_id = ?", "DELETE FROM travel_points WHERE player_id = ?",
          "DELETE FROM dealt_quizzes WHERE player_id = ?", "DELETE FROM quiz_results WHERE player_id = ?"}) {
        call.Database.Run(statement, {call.Player->UserId});
    }
    return {};
}

} // namespace kelmora::server::progression
