/*
 * Reads the UTC clock as Unix time, adds spans to it, measures the distance to a moment and turns
 * times and durations into text. Results in seconds are worked out in 64 bits and narrowed to int
 * as the last step, through one shared helper.
 */
#include "frame/time/unix_time.hpp"

#include "engine/math/math.hpp"
#include "engine/time/calendar.hpp"

#include <fmt/format.h>

namespace kelmora {
namespace {

/// Times from a file or the backend may be anything, so sums stop at the ends of the range.
int Saturated(int64_t seconds) {
    // A double holds whole numbers up to 2^53 exactly, so nothing within the int range is changed
    // by the detour.
    return TruncateToInt(static_cast<double>(seconds));
}

int FromNow(int count, int unitSeconds) {
    // Widened before the multiplication: 30000 days * 86400 is 2592000000, more than an int can
    // hold.
    return Saturated(UnixTime::Seconds() + int64_t{count} * unitSeconds);
}

} // namespace

int UnixTime::Seconds() {
    return Saturated(ToUnixSeconds(Time::UtcNow()));
}

int64_t UnixTime::Milliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow()).time_since_epoch().count();
}

int UnixTime::MinutesInSecondsFromNow(int minutes) {
    return FromNow(minutes, MinutesInSeconds(1));
}

int UnixTime::HoursInSecondsFromNow(int hours) {
    return FromNow(hours, HoursInSeconds(1));
}

int UnixTime::DaysInSecondsFromNow(int days) {
    return FromNow(days, DaysInSeconds(1));
}

int DateTimeExtensions::SecondsUntilNow(int unixSeconds) {
    // The subtraction is done in 64 bits too, since a far negative time minus the current one
    // would leave the int range.
    return Saturated(int64_t{unixSeconds} - UnixTime::Seconds());
}

std::chrono::microseconds DateTimeExtensions::TimeUntilNow(UtcTime time) {
    return time - Time::UtcNow();
}

std::string DateTimeExtensions::ToPresentation(std::chrono::microseconds duration) {
    using namespace std::chrono;
    const auto wholeDays = duration_cast<days>(duration).count();
    // From one day up only whole days are named: 36 hours gives "1 day".
    if (wholeDays >= 1) {
        return fmt::format("{} {}", wholeDays, wholeDays == 1 ? "day" : "days");
    }
    // Seconds are dropped and the sign is removed: 5 h 7 min 30 s gives "05h07m", and minus 90
    // minutes gives "01h30m".
    const auto wholeMinutes = duration_cast<minutes>(abs(duration)).count();
    return fmt::format("{:02}h{:02}m", wholeMinutes / 60 % 24, wholeMinutes % 60);
}

std::string DateTimeExtensions::ToInvariantCultureString(UtcTime time) {
    return FormatUtc(time, "%m/%d/%Y %H:%M:%S");
}

int DateTimeExtensions::ToMilliseconds(float seconds) {
    // Fractions of a millisecond are cut off, not rounded: 1.2345 s gives 1234.
    return TruncateToInt(seconds * 1000.0f);
}

} // namespace kelmora
