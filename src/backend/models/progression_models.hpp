/*
 * Plain records of a player's progress: areas, missions and stats. A request carries each stat as
 * a value with its delta, while a snapshot carries a bare number under the same `IxStatsType` key.
 * The aliases make both directions share the area and mission records, so a field added to one is
 * added to both.
 */
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

/// The stats that the backend knows, under the numbers of `StatsType`.
enum class IxStatsType {
    None = 0,
    Xp = 1,
    Level = 2,
    Coins = 3,
    Tickets = 4,
    MaxTickets = 5,
    MaxMultiplier = 6,
    TicketsTimerStarted = 7,
    CurrentTileIndex = 8,
    TouristClashAmount = 9,
    BackwardTurns = 10,
    // The onboarding values start at 1000, apart from the run that ends at 10, so a further
    // ordinary stat can take 11 without moving them.
    Onboarding = 1000,
    OnboardingRoll = 1001,
    OnboardingChance = 1002
};
// Boost.Describe knows just the enumerators listed here, so a new one has to be added to this list
// as well.
BOOST_DESCRIBE_ENUM(IxStatsType, None, Xp, Level, Coins, Tickets, MaxTickets, MaxMultiplier, TicketsTimerStarted,
                    CurrentTileIndex, TouristClashAmount, BackwardTurns, Onboarding, OnboardingRoll, OnboardingChance)

struct IxUserAreaInfo {
    int Id = 0;
    std::vector<std::string> UnlockedUpgrades;
    std::vector<int> CompletedAreas;
    KELMORA_MEMBERS(IxUserAreaInfo, Id, UnlockedUpgrades, CompletedAreas)
};

struct IxMissionData {
    std::string Id;
    std::string Description;
    int UtcExpirationTime = 0;
    bool Claimed = false;
    bool IsActive = false;
    bool IsCompleted = false;
    KELMORA_MEMBERS(IxMissionData, Id, Description, UtcExpirationTime, Claimed, IsActive, IsCompleted)
};

struct IxUserMissionInfo {
    std::vector<IxMissionData> Active;
    KELMORA_MEMBERS(IxUserMissionInfo, Active)
};

struct IxProgressionRequest {
    IxUserAreaInfo AreaInfo;
    IxUserMissionInfo MissionInfo;
    // Optional, so a request without a version can be told from one whose version is empty.
    std::optional<std::string> Version;
    KELMORA_MEMBERS(IxProgressionRequest, AreaInfo, MissionInfo, Version)
};

struct IxProgressionStats {
    int Value = 0;
    /// The change not sent yet.
    int Delta = 0;
    KELMORA_MEMBERS(IxProgressionStats, Value, Delta)
};

struct IxProgressionStatsRequest {
    // The key alone says which stat an entry is about; the record under it doesn't repeat the
    // type.
    OrderedMap<IxStatsType, IxProgressionStats> Stats;
    KELMORA_MEMBERS(IxProgressionStatsRequest, Stats)
};

/// What comes down has the shape of what goes up.
using IxProgressionAreaInfo = IxUserAreaInfo;
using IxProgressionMissionInfo = IxUserMissionInfo;
using IxProgressionMissionData = IxMissionData;

struct IxProgressionSnapshot {
    std::optional<std::string> UserId;
    IxProgressionAreaInfo AreaInfo;
    IxProgressionMissionInfo MissionInfo;
    OrderedMap<IxStatsType, int> Stats;
    std::optional<std::string> Version;
    KELMORA_MEMBERS(IxProgressionSnapshot, UserId, AreaInfo, MissionInfo, Stats, Version)
};

} // namespace kelmora
