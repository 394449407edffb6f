#pragma once

#include <cstdint>
#include <filesystem>

namespace kelmora {

/// Asks this program for one figure of the long session, in a process of its own: `kelmora-bench --new-start HOME SEED
/// UNIX_SECONDS`.
inline constexpr const char* NEW_START_OPTION = "--new-start";

/// Starts the game anew on a home that a long session has played in, with the clock at that time, lets the board stand
/// as the session's did, and prints the kilobytes then resident and the count of the log's error lines. Gives the exit
/// status.
int MeasureNewStart(const std::filesystem::path& home, uint64_t seed, int64_t nowUnixSeconds);

} // namespace kelmora
