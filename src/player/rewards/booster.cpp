/*
 * Stores the end of a booster as one absolute Unix second and compares the clock with it, so
 * nothing has to count it down.
 */
#include "player/rewards/booster.hpp"

#include "frame/time/unix_time.hpp"

namespace kelmora {

bool Booster::IsActive() const {
    return Type == BoosterType::InfiniteTickets && UnixTime::Seconds() < ExpirationUnixSeconds;
}

int Booster::RemainingSeconds() const {
    return std::max(DateTimeExtensions::SecondsUntilNow(ExpirationUnixSeconds), 0);
}

void Booster::Activate() {
    if (Type == BoosterType::InfiniteTickets && !IsActive()) {
        // Activated at 1000 for 600 seconds it ends at 1600; an extension by 300 makes that 1900.
        ExpirationUnixSeconds = SaturatingAdd(UnixTime::Seconds(), DurationInSeconds);
    }
}

void Booster::ExtendExpiration(int seconds) {
    if (IsActive()) {
        ExpirationUnixSeconds = SaturatingAdd(ExpirationUnixSeconds, seconds);
    }
}

} // namespace kelmora
