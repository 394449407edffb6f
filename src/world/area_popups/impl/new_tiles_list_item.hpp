#pragma once

#include "board/model/tile_type.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

/// One tile type in the new tiles popup. Its template is `areas/new_tile`.
class NewTilesListItem final : public Component {
public:
    /// A missing icon is logged.
    void Show(TileType type, std::shared_ptr<Sprite> icon);
    void Hide() { SetActive(false); }

private:
    Ref<Image> _icon;
    Ref<Text> _name;
    KELMORA_COMPONENT(NewTilesListItem, _icon, _name)
};

} // namespace kelmora
