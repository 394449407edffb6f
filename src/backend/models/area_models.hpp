/*
 * The shapes in which areas travel between the backend and the game: a registry of ids with their
 * status, and the full description of an area with its rewards, upgrades and fun facts.
 */
#pragma once

#include "world/areas/tile_bonus.hpp"

namespace kelmora {

enum class IxAreaStatus { Inactive, Active };
// Lists the enumerators for reflection, so a new one must be added here as well.
BOOST_DESCRIBE_ENUM(IxAreaStatus, Inactive, Active)

struct IxAreaRegistryItemSnapshot {
    int Id = 0;
    IxAreaStatus Status = IxAreaStatus::Inactive;
    KELMORA_MEMBERS(IxAreaRegistryItemSnapshot, Id, Status)
};

struct IxAreaRegistrySnapshot {
    std::vector<IxAreaRegistryItemSnapshot> Areas;
    KELMORA_MEMBERS(IxAreaRegistrySnapshot, Areas)
};

struct IxAreaRewards {
    int Tickets = 0;
    int Coins = 0;
    KELMORA_MEMBERS(IxAreaRewards, Tickets, Coins)
};

struct IxAreaFunFact {
    std::string Description;
    std::string Value;
    KELMORA_MEMBERS(IxAreaFunFact, Description, Value)
};

struct IxAreaUpgrade {
    std::string Id;
    std::string Title;
    std::string ImageUrl;
    std::string Description;
    int Cost = 0;
    // Qualified because the member has the type's own name and hides it inside the struct. Null
    // when the upgrade brings no bonus.
    std::shared_ptr<kelmora::TileBonus> TileBonus;
    KELMORA_MEMBERS(IxAreaUpgrade, Id, Title, ImageUrl, Description, Cost, TileBonus)
};

struct IxArea {
    int Id = 0;
    IxAreaStatus Status = IxAreaStatus::Inactive;
    std::string Name;
    // Empty when the area has no rewards entry, which differs from rewards of 0 tickets and 0
    // coins.
    std::optional<IxAreaRewards> Rewards;
    std::vector<IxAreaUpgrade> Upgrades;
    std::string Description;
    std::vector<IxAreaFunFact> FunFacts;
    /// The numbers of the tile types that the area brings.
    std::vector<int> TileTypes;
    int LocationMiniGameUnlocksNeeded = 0;
    KELMORA_MEMBERS(IxArea, Id, Status, Name, Rewards, Upgrades, Description, FunFacts, TileTypes,
                    LocationMiniGameUnlocksNeeded)
};

} // namespace kelmora
