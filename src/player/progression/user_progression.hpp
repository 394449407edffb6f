#pragma once

#include "engine/core/ordered_map.hpp"
#include "player/missions/mission_data.hpp"
#include "player/progression/stats_type.hpp"
#include "world/areas/tile_bonus.hpp"

namespace kelmora {

/// One stat. Sums stop at the ends of the range instead of wrapping.
class ProgressionStats {
public:
    explicit ProgressionStats(int defaultValue = 0) : _value(defaultValue) {}

    int Value() const { return _value; }
    /// The sum of the changes since the last reset, for the server sync.
    int Delta() const { return _delta; }

    void Update(int amount) { Set(SaturatingAdd(_value, amount)); }
    void Set(int newValue);
    void ResetDelta() { _delta = 0; }

    std::string ToString() const;
    bool operator==(const ProgressionStats&) const = default;

private:
    int _value;
    int _delta = 0;
    KELMORA_MEMBERS(ProgressionStats, Named("Value", _value), Named("Delta", _delta))
};

struct LocationMiniGameProgress {
    void Reset() { *this = {}; }

    /// Passes of the entry tile so far.
    int CurrentUnlocks = 0;
    /// The pawn's tile on the mini-game's board.
    int CurrentTileIndex = 0;
    bool IsCompleted = false;
    KELMORA_MEMBERS(LocationMiniGameProgress, CurrentUnlocks, CurrentTileIndex, IsCompleted)
};

/// The player's state in the current area.
struct UserAreaInfo {
    int Id = 0;
    /// The ids of the landmarks bought here, in order of purchase.
    std::vector<std::string> UnlockedUpgrades;
    std::vector<int> CompletedAreas;
    std::vector<std::shared_ptr<TileBonus>> TileBonuses;
    kelmora::LocationMiniGameProgress LocationMiniGameProgress;
    KELMORA_MEMBERS(UserAreaInfo, Id, UnlockedUpgrades, CompletedAreas, TileBonuses, LocationMiniGameProgress)
};

struct UserMissionInfo {
    std::vector<std::shared_ptr<MissionData>> Active;
    KELMORA_MEMBERS(UserMissionInfo, Active)
};

/// The player's saved state. Change it, then hand it to `IProgressionService::Update`.
class UserProgression {
public:
    using StatsMap = OrderedMap<StatsType, ProgressionStats>;

    explicit UserProgression(std::optional<std::string> userId = {}, StatsMap stats = {})
        : UserId(std::move(userId)), _stats(std::move(stats)) {}

    /// 0 for an absent stat.
    int Value(StatsType type) const;
    /// Null for an absent stat. Good until a stat is added.
    ProgressionStats* Get(StatsType type);
    /// In the order in which they were added.
    const StatsMap& Stats() const { return _stats; }

    /// An absent stat is added, without a delta.
    void Set(StatsType type, int value);
    /// Only for a value above 0 and a stat that is present.
    void SetIfPositive(StatsType type, int value);
    /// Adds to the value.
    void Update(StatsType type, int amount) { Set(type, SaturatingAdd(Value(type), amount)); }
    void Set(StatsType type, ProgressionStats stat) { _stats[type] = stat; }
    void Clear() { _stats.clear(); }
    void ResetDeltas();

    std::string ToString() const;

    /// None when the record was made before there was a profile.
    std::optional<std::string> UserId;
    UserAreaInfo AreaInfo;
    UserMissionInfo MissionInfo;
    /// A format label that is never interpreted.
    std::optional<std::string> Version;
    /// How many of the last rises of `Level` still wait for their popup and rewards. It is saved with the level, so
    /// that a rise is paid also after a quit; a record without it owes nothing.
    int PendingLevelUps = 0;

private:
    StatsMap _stats;
    KELMORA_MEMBERS(UserProgression, Named("Stats", _stats), UserId, AreaInfo, MissionInfo, Version, PendingLevelUps)
};

} // namespace kelmora
