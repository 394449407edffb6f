#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora::server {

/// Unix seconds, or a span of them.
using Seconds = std::int64_t;

inline constexpr Seconds Minute = 60;
inline constexpr Seconds Hour = 60 * Minute;
inline constexpr Seconds Day = 24 * Hour;
inline constexpr Seconds Week = 7 * Day;

/// The last Monday 00:00 UTC at or before `time`.
Seconds StartOfWeek(Seconds time);

/// "yyyy-MM-dd" in UTC.
std::string FormatDate(Seconds time);

/// The UTC midnight of a real date written exactly as `FormatDate` writes it.
std::optional<Seconds> ParseDate(std::string_view text);

} // namespace kelmora::server
