#pragma once

#include "engine/time/time.hpp"

#include <string>

namespace kelmora {

/// The UTC clock as saved files hold it. Safe from any thread.
namespace UnixTime {

int Seconds();
int64_t Milliseconds();

constexpr int MinutesInSeconds(int minutes) {
    return minutes * 60;
}
constexpr int HoursInSeconds(int hours) {
    return hours * 3600;
}
constexpr int DaysInSeconds(int days) {
    return days * 86400;
}

int MinutesInSecondsFromNow(int minutes);
int HoursInSecondsFromNow(int hours);
int DaysInSecondsFromNow(int days);

} // namespace UnixTime

namespace DateTimeExtensions {

/// The seconds left until that moment; negative once it has passed.
int SecondsUntilNow(int unixSeconds);
std::chrono::microseconds TimeUntilNow(UtcTime time);

/// "2 days", "1 day" or "05h07m", without a sign.
std::string ToPresentation(std::chrono::microseconds duration);
/// "12/31/2025 23:59:00".
std::string ToInvariantCultureString(UtcTime time);
int ToMilliseconds(float seconds);

} // namespace DateTimeExtensions
} // namespace kelmora
