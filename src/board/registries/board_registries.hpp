#pragma once

#include "board/model/tile_type.hpp"
#include "board/service/board_service.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/template.hpp"

/// The data assets that list what a board is built from. Of two entries for one type, the first counts.
namespace kelmora {

struct BoardRegistryTileInfo {
    TileType Type = TileType::Unknown;
    std::shared_ptr<kelmora::Template> Template;
    std::shared_ptr<Sprite> Icon;
    KELMORA_MEMBERS(BoardRegistryTileInfo, Type, Optional(Template), Optional(Icon))
};

struct BoardRegistry final : Asset {
    static constexpr std::string_view DEFAULT_KEY = "Boards/BoardRegistry";

    std::optional<BoardRegistryTileInfo> Get(TileType type) const {
        const auto found = std::ranges::find(Tiles, type, &BoardRegistryTileInfo::Type);
        return found != Tiles.end() ? std::optional(*found) : std::nullopt;
    }

    std::vector<BoardRegistryTileInfo> Tiles;
    KELMORA_MEMBERS(BoardRegistry, Tiles)
};

struct BoardAssetInfo {
    BoardAssetType Type = BoardAssetType::None;
    std::shared_ptr<kelmora::Template> Template;
    KELMORA_MEMBERS(BoardAssetInfo, Type, Optional(Template))
};

struct BoardAssets final : Asset {
    static constexpr std::string_view DEFAULT_KEY = "Boards/BoardAssets";

    std::shared_ptr<Template> Get(BoardAssetType type) const {
        const auto found = std::ranges::find(Assets, type, &BoardAssetInfo::Type);
        return found != Assets.end() ? found->Template : nullptr;
    }

    std::vector<BoardAssetInfo> Assets;
    KELMORA_MEMBERS(BoardAssets, Assets)
};

struct BoardUpgradeInfo {
    /// That of the `UpgradeController` on the template's top node.
    std::string Id() const { return Template->Peek<std::string>("Id").value_or(""); }

    std::shared_ptr<kelmora::Template> Template;
    /// What the landmarks' bar and the board's button show of it, a page of its own.
    std::shared_ptr<Sprite> Icon;
    KELMORA_MEMBERS(BoardUpgradeInfo, Template, Icon)
};

struct BoardUpgradesRegistry final : Asset {
    static std::string KeyOf(int areaId) { return fmt::format("Boards/Area_{0}/Area_{0}_UpgradesRegistry", areaId); }

    std::vector<BoardUpgradeInfo> Upgrades;
    KELMORA_MEMBERS(BoardUpgradesRegistry, Upgrades)
};

/// Of the template with an area's city.
inline std::string BoardEnvironmentKey(int areaId) {
    return fmt::format("Boards/Area_{0}/Environment_{0}", areaId);
}

} // namespace kelmora
