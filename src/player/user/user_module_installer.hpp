#pragma once

#include "player/user/ix_user_service.hpp"

namespace kelmora {

namespace UserModuleInstaller {

void Install();
/// Registers a player who has no profile, and signs in. Without a connection it leaves the player signed out.
Task<> InitialiseAsync();
/// With the service's own id unless one is given. A failure is silent: the backend module keeps trying.
Task<> Authenticate(std::shared_ptr<IIxUserService> userService, std::optional<std::string> userId);
void Uninstall();

} // namespace UserModuleInstaller

} // namespace kelmora
