/*
 * Fills a row with a tile type's title and icon and makes it visible; without an icon the title
 * still shows.
 */
#include "world/area_popups/impl/new_tiles_list_item.hpp"

#include "board/model/tile_type_extensions.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

void NewTilesListItem::Show(TileType type, std::shared_ptr<Sprite> icon) {
    if (!icon) {
        Logger().Error("Missing icon for tile type '{}'", type);
    }
    // Tested before the move below, which leaves the pointer empty.
    _icon->SetEnabled(icon != nullptr);
    _icon->SetSprite(std::move(icon));
    _name->SetText(TileTypeExtensions::ToTileTitle(type));
    SetActive(true);
}

} // namespace kelmora
