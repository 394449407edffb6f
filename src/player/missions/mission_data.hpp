#pragma once

#include "engine/json/json.hpp"
#include "frame/time/unix_time.hpp"

namespace kelmora {

/// A started mission, as the progression record keeps it.
struct MissionData {
    bool HasExpired() const { return UtcExpirationTime != 0 && UtcExpirationTime < UnixTime::Seconds(); }

    std::string Id;
    std::string Description;
    /// Unix seconds; 0 for no deadline.
    int UtcExpirationTime = 0;
    bool Claimed = false;
    bool IsActive = false;
    bool IsCompleted = false;
    KELMORA_MEMBERS(MissionData, Id, Description, UtcExpirationTime, Computed("HasExpired", HasExpired()), Claimed,
                    IsActive, IsCompleted)
};

} // namespace kelmora
