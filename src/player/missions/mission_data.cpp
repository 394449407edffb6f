/*
 * Creates a mission and guards its changes of state, all of which need it to be active.
 */
#include "player/missions/mission_data.hpp"

#include "player/missions/mission_deadline.hpp"

namespace kelmora {

std::shared_ptr<MissionData> MissionData::ActivateMission(std::string id, std::string description,
                                                          const MissionDeadline& deadline) {
    // The deadline becomes a fixed time here, at the start. The claimed and completed flags begin
    // as false.
    return std::make_shared<MissionData>(MissionData{.Id = std::move(id),
                                                     .Description = std::move(description),
                                                     .UtcExpirationTime = deadline.ToUnixSeconds(),
                                                     .IsActive = true});
}

void MissionData::Claim() {
    if (IsActive) {
        Claimed = true;
    }
}

void MissionData::Complete() {
    if (IsActive && !HasExpired()) {
        IsCompleted = true;
    }
}

void MissionData::Deactivate() {
    if (IsActive) {
        // With an expiry of 0 the ended mission no longer reports itself as expired. IsCompleted
        // is left as it was.
        UtcExpirationTime = 0;
        Claimed = false;
        IsActive = false;
    }
}

} // namespace kelmora
