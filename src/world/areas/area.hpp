#pragma once

#include "world/areas/tile_bonus.hpp"

namespace kelmora {

class Texture;

/// A landmark of an area.
struct Upgrade {
    /// Its place in the area, from its id.
    int GetUpgradeId() const;

    /// "<area>_<place>", both counted from 0.
    std::string Id;
    std::string Title;
    std::string Description;
    int Cost = 0;
    std::shared_ptr<kelmora::TileBonus> TileBonus;
    std::string ImageUrl;
    /// Null until it has been downloaded, and so always when offline.
    std::shared_ptr<Texture> Image;
    KELMORA_MEMBERS(Upgrade, Id, Title, Description, Cost, TileBonus, ImageUrl)
};

struct AreaFact {
    std::string Description;
    std::string Value;
    KELMORA_MEMBERS(AreaFact, Description, Value)
};

/// A city of the journey. Its id is also that of its board and of its place on the world map.
struct Area {
    /// Null when `currentId` is the last landmark, or none of this area.
    std::shared_ptr<Upgrade> GetNextUpgrade(std::string_view currentId) const;

    /// A landmark's id from its node's name.
    static std::string BuildId(std::string_view name);
    static std::string BuildId(int areaId, int upgradeId);
    /// The two numbers of a landmark's id. They throw for a text that is none.
    static int ExtractUpgradeWithoutAreaId(std::string_view id);
    static int ExtractAreaIdWithoutUpgrade(std::string_view id);

    int Id = 0;
    std::string Name;
    AreaRewards Rewards;
    /// In the order in which they are bought.
    std::vector<std::shared_ptr<Upgrade>> Upgrades;
    bool IsActive = false;
    std::vector<AreaFact> FunFacts;
    std::string Description;
    /// The numbers of the tile types that first appear on this board.
    std::vector<int> NewTileTypes;
    /// The passes of the entry tile that open the location mini-game.
    int LocationMiniGameUnlocksNeeded = 0;
    KELMORA_MEMBERS(Area, Id, Name, Rewards, Upgrades, IsActive, FunFacts, Description, NewTileTypes,
                    LocationMiniGameUnlocksNeeded)
};

} // namespace kelmora
