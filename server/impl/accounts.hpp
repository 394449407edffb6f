#pragma once

#include "server/impl/call.hpp"

/// Registration, signing in and the profile.
namespace kelmora::server::accounts {

Response Register(const Call& call);
Response Authenticate(const Call& call);
Response SaveProfile(const Call& call);

/// The player whose bearer token the request carries; refuses the request with status 401 when there is none. A token
/// is a signed user id, so it never expires and nothing secret is stored.
Player Bearer(const Call& call);

/// Refuses, with status 403, a body that names another player than the bearer.
void CheckOwnUserId(const Call& call, std::string_view userId);

} // namespace kelmora::server::accounts
