#include "board/tiles/location_mini_game_tile.hpp"

#include "engine/text/text.hpp"

namespace kelmora {

void LocationMiniGameTile::UpdateUnlocks(const std::string& text) {
    _unlocksText->SetText(text);
}

void LocationMiniGameTile::OnEnable() {
    _unlockSign->SetActive(true);
    ToggleMiniGameActive(false);
    UpdateUnlocks("");
}

} // namespace kelmora
