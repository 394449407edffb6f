#pragma once

#include "engine/core/signal.hpp"
#include "engine/tasks/task.hpp"
#include "player/progression/user_progression.hpp"

namespace kelmora {

/// Owns the one progression record. Change what `Get` gives and hand it to `Update`; call `Save` too when the change
/// must reach the file at once.
class IProgressionService {
public:
    virtual ~IProgressionService() = default;

    /// Loads the record, or makes a new player's.
    virtual Task<> Initialize(std::optional<std::string> userId) = 0;
    /// The same object on every call.
    virtual std::shared_ptr<UserProgression> Get() = 0;
    /// Raises the two signals, and saves when the update before it lies a few seconds back. May be called from them.
    virtual void Update(std::shared_ptr<UserProgression> progression) = 0;
    virtual void Save() = 0;
    /// Keeps the record from its file for the rest of the run, so that a wipe stays wiped.
    virtual void StopSaving() = 0;
    /// Puts the player in a place that stands in, for this run, for the record's own, which can't be played now. The
    /// file keeps the record's own place until the player has played in the new one, so that a later run can go on
    /// where the player was.
    virtual void EnterStandIn(UserAreaInfo area, int tileIndex) = 0;
    /// How far the player is through the current level, from 0 to 1.
    virtual float GetLevelProgress() = 0;
    /// Replaces the record with the backend's.
    virtual Task<> SyncFromServer() = 0;

    Signal<std::shared_ptr<UserProgression>> Updated;
    /// Once for each stat that an update changed.
    Signal<StatsChangeInfo> StatsChanged;
};

} // namespace kelmora
