/*
 * Converts between Unix seconds and UTC dates by way of whole days.
 */
#include "server/impl/calendar.hpp"

#include "server/impl/text.hpp"

#include <fmt/format.h>

#include <chrono>

namespace kelmora::server {
namespace {

using namespace std::chrono;

sys_days DayOf(Seconds time) {
    // `floor` also rounds down before 1970: -1 falls on 1969-12-31, where a cast would give
    // 1970-01-01.
    return floor<days>(sys_seconds(seconds(time)));
}

Seconds Midnight(sys_days date) {
    return sys_seconds(date).time_since_epoch().count();
}

} // namespace

Seconds StartOfWeek(Seconds time) {
    const sys_days date = DayOf(time);
    // Weekdays subtract in a circle, giving 0 to 6 days: 6 for a Sunday, 0 for a Monday.
    return Midnight(date - (weekday(date) - Monday));
}

std::string FormatDate(Seconds time) {
    const year_month_day date(DayOf(time));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::optional<Seconds> ParseDate(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '-');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto number = [&](size_t index) { return ParseInt(parts[index]).value_or(0); };
    const year_month_day date = year(number(0)) / number(1) / number(2);
    // `ok` refuses 2023-02-30, and the comparison refuses other spellings, such as "2024-1-5".
    if (!date.ok() || FormatDate(Midnight(date)) != text) {
        return std::nullopt;
    }
    return Midnight(date);
}

} // namespace kelmora::server
