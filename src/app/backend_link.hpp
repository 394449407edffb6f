#pragma once

#include "app/options.hpp"
#include "platform/home_folder.hpp"

namespace kelmora {

namespace server {
class LocalBackend;
}

/// The backend of a run: the one that `--site-root` names, or else the local one, which then runs while this lives.
/// A local backend that can't start is logged, and the game then finds nobody at the backend's address.
class BackendLink {
public:
    /// Throws `BadSetting` when a backend is named without its two keys.
    BackendLink(const Options& options, const HomeFolder& home);
    ~BackendLink();

    const std::string& SiteRoot() const { return _siteRoot; }
    const std::string& SigningKey() const { return _signingKey; }
    const std::string& ClientMagic() const { return _clientMagic; }

private:
    std::unique_ptr<server::LocalBackend> _local;
    std::string _siteRoot;
    std::string _signingKey;
    std::string _clientMagic;
};

} // namespace kelmora
