/*
 * Registers the user service and brings the player online at startup: first a profile, then a
 * sign-in with its id, then a push of local edits if none was recorded as synced before. Install
 * must come first, since InitialiseAsync looks the service up.
 */
#include "player/user/user_module_installer.hpp"

#include "backend/api/common_api.hpp"
#include "backend/api/vantoro_api.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/user/impl/ix_user_service.hpp"

namespace kelmora {

void UserModuleInstaller::Install() {
    Services::Add<IIxUserService>(std::make_shared<IxUserService>(std::make_shared<IxUserStorage>()));
}

Task<> UserModuleInstaller::InitialiseAsync() {
    // Sharing ownership keeps the service alive across the waits below, even if Uninstall removes
    // it meanwhile.
    const std::shared_ptr<IIxUserService> users = Services::Get<IIxUserService>().Shared();
    // Read before Create, which sets the same flag when it registers a player.
    const bool wasSynced = Settings().GetInt(Constants::IxUser::USER_SYNCED) == 1;
    // Asked whatever the flag says, since the file may have been lost after it was set.
    const IIxUserService::Profile profile = co_await Require(users).Create();
    if (!profile) {
        co_return;
    }
    co_await Authenticate(users, profile->UserId);
    if (!wasSynced) {
        co_await users->Sync();
    }
}

Task<> UserModuleInstaller::Authenticate(std::shared_ptr<IIxUserService> userService,
                                         std::optional<std::string> userId) {
    const auto api = Services::Get<IVantoroApi>();
    try {
        // An unsuccessful answer leaves the api's authentication untouched, and so does one that
        // can't be parsed.
        const auto token = co_await api->Common().Authenticate(userId ? userId : Require(userService).GetUserId());
        if (token.IsSuccessful) {
            api->SetAuthenticated(token.Content);
        }
    } catch (const JsonError& error) {
        Logger().Error("#Networking# The authentication answer can't be read.", error);
    }
}

void UserModuleInstaller::Uninstall() {
    Services::Remove<IIxUserService>();
}

} // namespace kelmora
