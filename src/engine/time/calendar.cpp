/*
 * Turns UTC times into text through the C library and reads plain dates back; the device's time
 * zone plays no part.
 */
#include "engine/time/calendar.hpp"

#include "engine/core/strings.hpp"

#include <fmt/format.h>

#include <ctime>

namespace kelmora {

std::string FormatUtc(UtcTime time, const char* pattern) {
    const std::time_t seconds = ToUnixSeconds(time);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[128];
    // `strftime` returns 0 when the result and its terminator do not fit into the buffer, which
    // gives an empty string.
    return std::string(text, std::strftime(text, sizeof text, pattern, &fields));
}

std::string FormatRoundTrip(UtcTime time) {
    // Rounding down keeps the fraction between 0 and 999999 even before 1970. The fixed 0 after
    // its six digits makes the seventh.
    const auto fraction = time - std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{}.{:06}0Z", FormatUtc(time, "%Y-%m-%dT%H:%M:%S"), fraction.count());
}

std::optional<UtcTime> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = ParseNumber<unsigned>(text.substr(0, 4));
    const auto month = ParseNumber<unsigned>(text.substr(5, 2));
    const auto day = ParseNumber<unsigned>(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(static_cast<int>(*year)) / std::chrono::month(*month) / std::chrono::day(*day);
    // Turns down days that the calendar lacks, such as 2025-02-30.
    return date.ok() ? std::optional<UtcTime>(std::chrono::sys_days(date)) : std::nullopt;
}

} // namespace kelmora
