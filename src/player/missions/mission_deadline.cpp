/*
 * Turns a kind of deadline into a Unix time, counting days in UTC.
 */
#include "player/missions/mission_deadline.hpp"

#include "engine/time/calendar.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

using namespace std::chrono;

sys_days Today() {
    return floor<days>(Time::UtcNow());
}

int SecondsOf(sys_seconds time) {
    return TruncateToInt(static_cast<double>(time.time_since_epoch().count()));
}

} // namespace

MissionDeadline::MissionDeadline(DeadlineType type) : Type(type) {
    const year_month_day date(Today());
    _year = static_cast<int>(date.year());
    _month = static_cast<int>(static_cast<unsigned>(date.month()));
    _day = static_cast<int>(static_cast<unsigned>(date.day()));
}

int MissionDeadline::ToUnixSeconds() const {
    // Midnight at the end of today; one second less is today's 23:59:59.
    const sys_days tomorrow = Today() + days(1);
    switch (Type) {
    case DeadlineType::EndOfDay: return SecondsOf(tomorrow - 1s);
    // Weekday differences wrap to 0 to 6 days. On a Wednesday, tomorrow is Thursday and Sunday is
    // 3 days on, so the result is Saturday 23:59:59. On a Saturday the difference is 0 and the
    // week ends today.
    case DeadlineType::EndOfWeek: return SecondsOf(tomorrow + (Sunday - weekday(tomorrow)) - 1s);
    case DeadlineType::Custom:
        return SecondsOf(sys_days(year(_year) / _month / _day) + hours(_hour) + minutes(_minute));
    }
    // Reached only by a value outside the enum.
    Logger().Error("Invalid deadline type");
    throw std::out_of_range("deadline");
}

} // namespace kelmora
