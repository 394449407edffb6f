#pragma once

#include "server/impl/call.hpp"

/// The copy of a player's progression record. The device's record leads: what it sends replaces what is stored.
namespace kelmora::server::progression {

Response Get(const Call& call);
Response Save(const Call& call);
Response SaveStats(const Call& call);
/// Forgets all that the player has played, but not who they are.
Response Reset(const Call& call);

} // namespace kelmora::server::progression
