#include "app/backend_link.hpp"

#include "engine/core/log.hpp"
#include "engine/time/calendar.hpp"
#include "platform/install_folders.hpp"
#include "server/local_backend.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace kelmora {

namespace {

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
    _local = std::make_unique<server::LocalBackend>(server::Settings{
        .StateFolder = home.BackendFolder(),
        .ContentFolder = InstallFolders::BackendContent(),
        .Clock = [] { return ToUnixSeconds(Time::UtcNow()); },
        .Seed = options.Seed,
        .LogError = [](const std::string& reason) { Log::Error("The local backend failed: " + reason); },
    });
    _siteRoot = _local->SiteRoot();
    _signingKey = _local->Keys().SigningKey;
    _clientMagic = _local->Keys().ClientMagic;
}

BackendLink::~BackendLink() = default;

} // namespace kelmora
