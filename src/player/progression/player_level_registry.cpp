/*
 * Finds rows of the level table by experience with linear scans that count on its ascending order:
 * a scan from the back stops at the last row that fits, one from the front at the first.
 */
#include "player/progression/player_level_registry.hpp"

#include "engine/core/errors.hpp"

namespace kelmora {

namespace {

float XpOf(const PlayerLevelRegistry::Row& row) {
    return static_cast<float>(Require(row).Xp);
}

} // namespace

PlayerLevelRegistry::Row PlayerLevelRegistry::GetCurrent(float xp) const {
    const auto found = std::find_if(Table.rbegin(), Table.rend(), [xp](const Row& row) { return XpOf(row) <= xp; });
    return found != Table.rend() ? *found : Table.at(Table.size() - 1);
}

PlayerLevelRegistry::Row PlayerLevelRegistry::GetNext(float xp) const {
    const auto found = std::ranges::find_if(Table, [xp](const Row& row) { return XpOf(row) > xp; });
    return found != Table.end() ? *found : nullptr;
}

PlayerLevelRegistry::Row PlayerLevelRegistry::GetPrevious(float points) const {
    // With rows at 0, 100 and 250, 100 points give the row at 0 here, but the row at 100 in
    // `GetCurrent`.
    const auto found =
        std::find_if(Table.rbegin(), Table.rend(), [points](const Row& row) { return XpOf(row) < points; });
    return found != Table.rend() ? *found : nullptr;
}

int PlayerLevelRegistry::GetLevel(float points) const {
    return static_cast<int>(std::ranges::find(Table, GetCurrent(points)) - Table.begin()) + 1;
}

} // namespace kelmora
