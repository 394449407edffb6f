#pragma once

#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

struct PlayerLevelInfo {
    std::string Title;
    int Level = 0;
    /// The experience at which the level begins.
    int Xp = 0;
    /// Paid when the level is reached.
    std::shared_ptr<RewardBundle> Rewards;
    KELMORA_MEMBERS(PlayerLevelInfo, Title, Level, Xp, Rewards)
};

/// The level table, registered as a service under its own class.
struct PlayerLevelRegistry {
    using Row = std::shared_ptr<PlayerLevelInfo>;

    /// The last row that begins at or below `xp`; below the first row, the table's last. Throws for an empty table.
    Row GetCurrent(float xp) const;
    /// Null at the last level.
    Row GetNext(float xp) const;
    /// The last row that begins below `points`, if there is one.
    Row GetPrevious(float points) const;
    /// The place of the current row, counted from 1.
    int GetLevel(float points) const;

    /// In ascending order of experience.
    std::vector<Row> Table;
    KELMORA_MEMBERS(PlayerLevelRegistry, Table)
};

} // namespace kelmora
