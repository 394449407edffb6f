#pragma once

#include "engine/time/time.hpp"

#include <string>
#include <string_view>

namespace kelmora {

inline int64_t ToUnixSeconds(UtcTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

inline UtcTime FromUnixSeconds(int64_t seconds) {
    return UtcTime(std::chrono::seconds(seconds));
}

/// Writes a time by a `strftime` pattern, such as "%Y-%m-%d %H:%M:%S".
std::string FormatUtc(UtcTime time, const char* pattern);

/// "2025-01-02T03:04:05.0000000Z".
std::string FormatRoundTrip(UtcTime time);

/// Midnight of a date written exactly as "yyyy-MM-dd".
std::optional<UtcTime> ParseDate(std::string_view text);

} // namespace kelmora
