/*
 * Answers the app's requests that lie outside the game itself, from version checks to analytics.
 * The handlers that take a body read it through the functions of `body.hpp`, which throw a refusal
 * when the shape is wrong, so the code after a read can rely on its type. Only `SaveAnalytics`
 * uses the database.
 */
#include "server/impl/app_services.hpp"

#include "server/impl/body.hpp"
#include "server/impl/database.hpp"
#include "server/impl/text.hpp"

namespace kelmora::server::app_services {
namespace {

constexpr size_t MaxEventsPerUpload = 25;

/// "1.10.0-beta" gives {1, 10}, so that versions compare as their lists do.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // Without a suffix `find_first_of` gives `npos`, and the whole text is split. A part that is
    // no number counts as 0.
    for (const std::string_view part : Split(version.substr(0, version.find_first_of("-+ ")), '.')) {
        numbers.push_back(ParseInt(part).value_or(0));
    }
    // Without this, "1.10" would rank below "1.10.0", since a list that is the start of a longer
    // one compares as less.
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

} // namespace

Response Ping(const Call&) {
    return Reply(Json::object());
}

Response CheckVersion(const Call& call) {
    const Json body = ParseObject(call.Request);
    const std::string version = RequireText(body, "version");
    const std::string& required = call.Settings.RequiredVersion;
    // Numbers are compared one by one, so "1.9" is older than "1.10", although it sorts after it
    // as text.
    const bool mustUpdate = VersionNumbers(version) < VersionNumbers(required);
    return Reply({{"platform", ReadText(body, "platform")},
                  {"current", mustUpdate ? required : version},
                  {"required", required},
                  {"update", mustUpdate}});
}

Response Experiments(const Call& call) {
    const std::vector<std::string> sets = ReadTexts(ParseObject(call.Request), "experimentIds");
    Json experiments = Json::array();
    if (!sets.empty()) {
        for (const std::string& key : call.Settings.Experiments) {
            // The size before the push numbers the groups 0, 1, 2 and so on.
            const size_t group = experiments.size();
            experiments.push_back({{"experimentId", sets.front()},
                                   {"sourceCodeKey", key},
                                   {"trackingKey", key + "_on"},
                                   {"trackingGroup", group}});
        }
    }
    return Reply(experiments);
}

Response SaveAnalytics(const Call& call) {
    const Json events = ReadObjects(ParseObject(call.Request), "events");
    // Checked before the loop, so an upload that is too long inserts nothing.
    if (events.size() > MaxEventsPerUpload) {
        RefuseBody("events holds too many events");
    }
    for (const Json& event : events) {
        call.Database.Run("INSERT INTO analytics_events (event) VALUES (?)", {event.dump()});
    }
    // With 1030 as the highest id and a limit of 1000, ids up to 30 go and at most 1000 rows stay.
    call.Database.Run("DELETE FROM analytics_events WHERE id <= (SELECT MAX(id) FROM analytics_events) - ?",
                      {call.Settings.MaxKeptRecords});
    return {};
}

Response VerifyGooglePurchase(const Call& call) {
    const Json body = ParseObject(call.Request);
    // The texts themselves are not used; the calls are made for their refusal of an absent or
    // empty value.
    RequireText(body, "ProductId");
    RequireText(body, "PurchaseToken");
    return {};
}

Response VerifyApplePurchase(const Call& call) {
    RequireText(ParseObject(call.Request), "Jwt");
    return {};
}

} // namespace kelmora::server::app_services
