#pragma once

#include "server/impl/call.hpp"

/// The player's group and its weekly race, which runs from Monday 00:00:00 to Sunday 23:59:59 UTC.
namespace kelmora::server::co_explorers {

Response CurrentGroup(const Call& call);
/// The running race, or any that has ended since the player joined.
Response Race(const Call& call);
Response AddTravelPoints(const Call& call);

} // namespace kelmora::server::co_explorers
