/*
 * Ties settings, site and HTTP server together behind LocalBackend. WithDefaults completes the
 * settings, then Running builds the three in an order where each leans on the one before. Requests
 * enter through Http, which hands them to Site.Answer, while the accessors read from the same
 * objects.
 */
#include "server/local_backend.hpp"

#include "server/impl/crypto.hpp"
#include "server/impl/http_server.hpp"
#include "server/impl/site.hpp"

#include <fmt/format.h>

#include <chrono>

namespace kelmora::server {
namespace {

std::int64_t SystemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
}

Settings WithDefaults(Settings settings) {
    if (!settings.Keys) {
        settings.Keys = LoadOrCreateKeys(settings.StateFolder);
    }
    if (!settings.Clock) {
        settings.Clock = SystemTime;
    }
    if (!settings.Seed) {
        settings.Seed = SecureRandom();
    }
    // Site::Answer calls LogError from a catch block, where an empty std::function would throw
    // again.
    if (!settings.LogError) {
        settings.LogError = [](const std::string&) {};
    }
    return settings;
}

} // namespace

struct LocalBackend::Running {
    explicit Running(Settings settings)
        : Settings(WithDefaults(std::move(settings))),
          Site(Settings),
          Http(Settings.Port, [this](const Request& request) { return Site.Answer(request); }) {}

    // The order of these members is a rule: Site refers to Settings and Http calls Site, so Http
    // must be made last and, as members are destroyed in reverse, go first.
    const server::Settings Settings;
    server::Site Site;
    HttpServer Http;
};

LocalBackend::LocalBackend(Settings settings) : _running(std::make_unique<Running>(std::move(settings))) {}

// Defined here, where Running is complete, as unique_ptr needs that to delete it.
LocalBackend::~LocalBackend() = default;

int LocalBackend::Port() const {
    return _running->Http.Port();
}

std::string LocalBackend::SiteRoot() const {
    return fmt::format("http://{}:{}", HttpServer::Host, Port());
}

const Keys& LocalBackend::Keys() const {
    return *_running->Settings.Keys;
}

std::vector<std::string> LocalBackend::AnalyticsEvents() const {
    return _running->Site.AnalyticsEvents();
}

std::vector<std::string> LocalBackend::ReportedQuizIds() const {
    return _running->Site.ReportedQuizIds();
}

} // namespace kelmora::server
