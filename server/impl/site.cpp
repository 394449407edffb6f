/*
 * Takes a request through route lookup, client check, player lookup and handler, and turns a
 * Refusal or another std::exception on the way into an error response. FindRoute picks the entry
 * of Routes, Dispatch applies its access level and runs the handler in a database transaction, and
 * Answer catches what is thrown. One mutex guards the database and the quiz bank, so handlers run
 * one at a time.
 */
#include "server/impl/site.hpp"

#include "server/impl/accounts.hpp"
#include "server/impl/app_services.hpp"
#include "server/impl/body.hpp"
#include "server/impl/co_explorers.hpp"
#include "server/impl/content.hpp"
#include "server/impl/crypto.hpp"
#include "server/impl/progression.hpp"
#include "server/impl/quizzes.hpp"

#include <fmt/format.h>

namespace kelmora::server {
namespace {

/// Each level also asks what the one before it does.
enum class Access { Anyone, Client, Player };

struct Route {
    std::string_view Method;
    /// "{}" stands for any text but the empty one.
    std::string_view Pattern;
    // Qualified because the member hides the enum's name inside the struct.
    server::Access Access;
    Response (*Handle)(const Call&);
};

// The first that matches is taken.
constexpr Route Routes[] = {
    {"POST", "/api/ix/v1/auth", Access::Client, accounts::Authenticate},
    {"GET", "/api/ix/v1/ping", Access::Client, app_services::Ping},
    {"POST", "/api/ix/v1/users/{}/create", Access::Client, accounts::Register},
    {"PUT", "/api/ix/v1/users", Access::Player, accounts::SaveProfile},
    {"GET", "/api/ix/v1/progression", Access::Player, progression::Get},
    {"POST", "/api/ix/v1/progression", Access::Player, progression::Save},
    {"PATCH", "/api/ix/v1/progression/stats", Access::Player, progression::SaveStats},
    {"POST", "/api/ix/v1/progression/reset", Access::Player, progression::Reset},
    {"POST", "/api/ix/v1/quizzes/random", Access::Player, quizzes::DealOne},
    {"POST", "/api/ix/v1/quizzes/multiple-random", Access::Player, quizzes::DealSeveral},
    {"POST", "/api/ix/v1/quizzes/area/{}/random", Access::Player, quizzes::DealForArea},
    {"POST", "/api/ix/v1/quizzes/results", Access::Player, quizzes::SaveResults},
    {"GET", "/api/ix/v1/areas/registry", Access::Client, content::AreaRegistry},
    {"GET", "/api/ix/v1/areas", Access::Client, content::Areas},
    {"GET", "/api/ix/v1/areas/{}", Access::Client, content::Area},
    {"GET", "/api/ix/v1/co-explorers/current", Access::Player, co_explorers::CurrentGroup},
    {"GET", "/api/ix/v1/co-explorers/events/{}", Access::Player, co_explorers::Race},
    {"POST", "/api/ix/v1/co-explorers/increment-counts", Access::Player, co_explorers::AddTravelPoints},
    {"GET", "/api/ix/v1/dlc/android/{}", Access::Client, content::AndroidManifest},
    {"GET", "/api/ix/v1/dlc/ios/{}", Access::Client, content::IosManifest},
    {"GET", "/api/ix/v1/shop/products", Access::Client, content::Products},
    {"POST", "/api/ix/v1/shop/google-purchase", Access::Player, app_services::VerifyGooglePurchase},
    {"POST", "/api/ix/v1/shop/apple-purchase", Access::Player, app_services::VerifyApplePurchase},
    {"PUT", "/api/ix/v2/logs", Access::Client, app_services::SaveAnalytics},
    {"POST", "/api/v3/experiments", Access::Client, app_services::Experiments},
    {"POST", "/api/v3/version/update", Access::Client, app_services::CheckVersion},
    {"GET", "/images/resize:auto:0:572/gravity:ce/plain/{}", Access::Client, content::Picture},
    {"GET", "/images/plain/{}", Access::Client, content::Picture},
    // The game downloads bundles without any of its headers.
    {"GET", "/assets/vantoro-ix/{}", Access::Anyone, content::Bundle},
};

/// What stands in the place of the pattern's "{}", or nothing when the path is another.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view path) {
    constexpr std::string_view Gap = "{}";
    const size_t gap = pattern.find(Gap);
    if (gap == std::string_view::npos) {
        // An empty view is a match without an argument, unlike nullopt.
        return pattern == path ? std::optional(std::string_view()) : std::nullopt;
    }
    const std::string_view before = pattern.substr(0, gap);
    const std::string_view after = pattern.substr(gap + Gap.size());
    // The length test refuses an empty gap and keeps the two ends from sharing characters.
    // /api/ix/v1/users/create has 23 characters, starts with the 17 before the gap and ends with
    // the 7 after it, yet must not match: the subtraction below would wrap around.
    if (path.size() <= before.size() + after.size() || !path.starts_with(before) || !path.ends_with(after)) {
        return std::nullopt;
    }
    // The gap may span slashes: /images/plain/a/b.png gives a/b.png.
    return path.substr(before.size(), path.size() - before.size() - after.size());
}

// The order of Routes matters here, as areas/registry also fits areas/{}. The argument is a view
// into the request's path, so the request must outlive it.
std::pair<const Route&, std::string_view> FindRoute(const Request& request) {
    bool isKnownPath = false;
    for (const Route& route : Routes) {
        const std::optional<std::string_view> argument = Match(route.Pattern, request.Path);
        if (argument && route.Method == request.Method) {
            return {route, *argument};
        }
        // A path can occur under several methods, so a wrong method goes on searching. DELETE on
        // /api/ix/v1/progression fits two entries by path and none by method, which gives 405 and
        // not 404.
        isKnownPath = isKnownPath || argument.has_value();
    }
    throw Refusal(isKnownPath ? Status::MethodNotAllowed : Status::NotFound, "There is no such request");
}

} // namespace

// Seed is dereferenced here and Keys in Dispatch without a check, so both must be set. The
// absolute path keeps the database's place independent of later changes of the working directory.
Site::Site(const Settings& settings)
    : _settings(settings),
      _database(std::filesystem::absolute(settings.StateFolder) / "state.db"),
      _quizBank(settings.ContentFolder / "quizzes", *settings.Seed) {}

Response Site::Answer(const Request& request) {
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return Reply({{"Error", refusal.what()}}, refusal.Status);
    } catch (const std::exception& error) {
        // The client learns only that something failed; the details go to the log. Dispatch has
        // released the mutex by now, so it doesn't cover LogError.
        _settings.LogError(fmt::format("{} {} failed: {}", request.Method, request.Path, error.what()));
        return Reply({{"Error", "The backend failed"}}, Status::InternalServerError);
    }
}

Response Site::Dispatch(const Request& request) {
    const auto [route, argument] = FindRoute(request);
    // Relies on the enum's order from the weakest level to the strictest. The lookup comes first,
    // so an unknown path gives 404 even without the secret.
    if (route.Access >= Access::Client && !SecretsMatch(request.ClientMagic, _settings.Keys->ClientMagic)) {
        throw Refusal(Status::Unauthorized, "This is not the game");
    }

    // The clock and the handler run with this held, so neither may call AnalyticsEvents or
    // ReportedQuizIds, which would lock the mutex again on the same thread.
    const std::scoped_lock lock(_mutex);
    Call call{request, std::string(argument), std::nullopt, _settings.Clock(), _settings, _database, _quizBank};
    // Handlers of the lower levels find call.Player empty.
    if (route.Access >= Access::Player) {
        call.Player = accounts::Bearer(call);
    }
    Database::Transaction transaction(_database);
    Response response = route.Handle(call);
    // Reached only when the handler returns; an exception skips the commit.
    transaction.Commit();
    return response;
}

std::vector<std::string> Site::AnalyticsEvents() {
    const std::scoped_lock lock(_mutex);
    return _database.Texts("SELECT event FROM analytics_events ORDER BY id");
}

std::vector<std::string> Site::ReportedQuizIds() {
    const std::scoped_lock lock(_mutex);
    return _database.Texts("SELECT quiz_id FROM quiz_results ORDER BY id");
}

} // namespace kelmora::server
