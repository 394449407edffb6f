#pragma once

#include "engine/json/json.hpp"
#include "frame/time/unix_time.hpp"

namespace kelmora {

class MissionDeadline;

/// A started mission, as the progression record keeps it.
struct MissionData {
    static std::shared_ptr<MissionData> ActivateMission(std::string id, std::string description,
                                                        const MissionDeadline& deadline);

    /// These three do nothing to a mission that has ended, and one that has expired can't complete.
    void Claim();
    void Complete();
    void Deactivate();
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
