#pragma once

#include "engine/core/signal.hpp"
#include "player/missions/mission_data.hpp"

namespace kelmora {

/// The chain of daily missions: one a day, starting over after a day that was missed.
class IDailyMissionService {
public:
    virtual ~IDailyMissionService() = default;

    virtual void Initialise() = 0;
    virtual void ShowDailyMissionPopup() = 0;
    /// For a showing that is about to come, as on the press before the click: readies what the popup shows beside what
    /// its template names.
    virtual void ReadyDailyMissionPopup() = 0;
    virtual void StartNextMission() = 0;
    virtual void RestartFromDay1() = 0;
    /// Null when none runs.
    virtual std::shared_ptr<MissionData> GetCurrentMission() const = 0;

    Signal<std::shared_ptr<MissionData>> OnTodaysMissionUpdated;
};

} // namespace kelmora
