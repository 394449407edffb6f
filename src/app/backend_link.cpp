#include "app/backend_link.hpp"

#include "engine/core/log.hpp"
#include "engine/time/calendar.hpp"
#include "platform/install_folders.hpp"
#include "server/keys.hpp"
#include "server/local_backend.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace kelmora {

namespace {

/// Port 0 can't be listened on, so every request there fails at once.
constexpr const char* UNREACHABLE_SITE_ROOT = "http://127.0.0.1:0";

std::string RequiredVariable(const char* name, bool (*isValid)(std::string_view), std::string_view form) {
    const char* value = std::getenv(name);
    if (!value || !isValid(value)) {
        throw BadSetting(fmt::format("{} must be set to {} when --site-root is given", name, form));
    }
    return value;
}

} // namespace

BackendLink::BackendLink(const Options& options, const HomeFolder& home) : _siteRoot(options.SiteRoot) {
    if (!_siteRoot.empty()) {
        _signingKey = RequiredVariable(server::SigningKeyVariable, server::IsSigningKey, "an upper-case GUID");
        _clientMagic = RequiredVariable(server::ClientMagicVariable, server::IsClientMagic, "nine hexadecimal digits");
        return;
    }
    try {
        _local = std::make_unique<server::LocalBackend>(server::Settings{
            .StateFolder = home.BackendFolder(),
            .ContentFolder = InstallFolders::BackendContent(),
            .Clock = [] { return ToUnixSeconds(Time::UtcNow()); },
            .Seed = options.Seed,
            .LogError = [](const std::string& reason) { Log::Error("The local backend failed: " + reason); },
        });
    } catch (const std::exception& error) {
        // A new home on a full disk can't store the backend's keys or make its database. The game then meets a
        // backend that is down, and tells the player so; keys of the run do, as nobody answers.
        Log::Error(fmt::format("The local backend can't start: {}", error.what()));
        const server::Keys keys = server::MakeKeys();
        _siteRoot = UNREACHABLE_SITE_ROOT;
        _signingKey = keys.SigningKey;
        _clientMagic = keys.ClientMagic;
        return;
    }
    _siteRoot = _local->SiteRoot();
    _signingKey = _local->Keys().SigningKey;
    _clientMagic = _local->Keys().ClientMagic;
}

BackendLink::~BackendLink() = default;

} // namespace kelmora
