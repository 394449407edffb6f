#pragma once

#include "board/service/saved_stats.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {

/// The catalogue's entry for a landmark of the player's area; null when it lacks the landmark, or the area.
inline std::shared_ptr<Upgrade> FindInCurrentArea(const std::string& upgradeId) {
    const auto area = Services::Get<IAreaService>()->Get(SavedStats::Record()->AreaInfo.Id);
    if (!area) {
        return nullptr;
    }
    const auto hasThatId = [&](const auto& upgrade) { return upgrade && upgrade->Id == upgradeId; };
    const auto found = std::ranges::find_if(area->Upgrades, hasThatId);
    return found != area->Upgrades.end() ? *found : nullptr;
}

} // namespace kelmora
