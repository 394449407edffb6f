#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

enum class BoosterType { Default, InfiniteTickets };
BOOST_DESCRIBE_ENUM(BoosterType, Default, InfiniteTickets)

/// A timed booster. Only one of infinite tickets can run.
struct Booster {
    bool IsActive() const;
    int RemainingSeconds() const;
    /// Leaves a running booster as it is.
    void Activate();
    /// Only while it runs.
    void ExtendExpiration(int seconds);

    BoosterType Type = BoosterType::Default;
    int DurationInSeconds = 0;
    /// 0 until activated.
    int ExpirationUnixSeconds = 0;
    KELMORA_MEMBERS(Booster, Type, DurationInSeconds, ExpirationUnixSeconds)
};

} // namespace kelmora
