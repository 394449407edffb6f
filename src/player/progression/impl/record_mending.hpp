#pragma once

#include "player/progression/user_progression.hpp"

namespace kelmora {

/// Brings a record read from its file back within what a game can reach: a damaged or hand-made record whose stats no
/// game holds (negative coins, a maximum of no tickets, a level below the first) would be played as it stands, and
/// some of it can't be played at all. Each value goes to the nearest one that a game reaches. The top of the pawn's
/// tile index is the board's to mend, and the area the catalogue's.
namespace RecordMending {

/// Mends the record in place. What was mended, one entry a value, such as "MaxTickets -32 → 25"; empty when nothing.
std::vector<std::string> MendUnreachable(UserProgression& progression);

} // namespace RecordMending

} // namespace kelmora
