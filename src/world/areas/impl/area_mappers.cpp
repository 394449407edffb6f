/*
 * Turns the backend's area models into the game's own, which AreaService keeps as its catalogue
 * and writes to its cache. Areas are copied field by field together with their landmarks and
 * facts, and the registry is reduced to pairs of id and status.
 */
#include "world/areas/impl/area_mappers.hpp"

namespace kelmora {
namespace {

// Image stays null here; AreaService fills it in later from ImageUrl.
Upgrade MapUpgrade(const IxAreaUpgrade& upgrade) {
    return {
        .Id = upgrade.Id,
        .Title = upgrade.Title,
        .Description = upgrade.Description,
        .Cost = upgrade.Cost,
        .TileBonus = upgrade.TileBonus,
        .ImageUrl = upgrade.ImageUrl,
    };
}

Area MapArea(const IxArea& source) {
    // Has to come before the rewards are dereferenced below.
    if (!source.Rewards) {
        throw std::invalid_argument(fmt::format("Area {} has no rewards.", source.Id));
    }
    Area area{
        .Id = source.Id,
        .Name = source.Name,
        .Rewards = {.Tickets = source.Rewards->Tickets, .Coins = source.Rewards->Coins},
        .IsActive = source.Status == IxAreaStatus::Active,
        .Description = source.Description,
        .NewTileTypes = source.TileTypes,
        .LocationMiniGameUnlocksNeeded = source.LocationMiniGameUnlocksNeeded,
    };
    for (const IxAreaUpgrade& upgrade : source.Upgrades) {
        area.Upgrades.push_back(std::make_shared<Upgrade>(MapUpgrade(upgrade)));
    }
    for (const IxAreaFunFact& fact : source.FunFacts) {
        area.FunFacts.push_back({.Description = fact.Description, .Value = fact.Value});
    }
    return area;
}

} // namespace

AreaRegistry AreaRegistryMapper::Map(const IxAreaRegistrySnapshot& snapshot) {
    AreaRegistry registry;
    for (const IxAreaRegistryItemSnapshot& item : snapshot.Areas) {
        // The enum's number is stored as it is, so its values have to agree with the 0 for
        // inactive and 1 for active that AreaRegistryItem uses.
        registry.Areas.push_back({.Id = item.Id, .Status = static_cast<int>(item.Status)});
    }
    return registry;
}

std::vector<std::shared_ptr<Area>> AreaMapper::Map(const std::vector<IxArea>& areas) {
    std::vector<std::shared_ptr<Area>> mapped;
    for (const IxArea& area : areas) {
        // An exception from one area leaves the loop, so the caller gets the full list or none of
        // it.
        mapped.push_back(std::make_shared<Area>(MapArea(area)));
    }
    return mapped;
}

} // namespace kelmora
