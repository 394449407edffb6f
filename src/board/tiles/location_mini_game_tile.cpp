#include "board/tiles/location_mini_game_tile.hpp"

#include "engine/text/text.hpp"

namespace kelmora {

void LocationMiniGameTile::UpdateUnlocks(const std::string& text) {
    _unlocks = text;
    _unlocksText->SetText(text);
}

void LocationMiniGameTile::ToggleMiniGameActive(bool isActive) {
    _isMiniGameActive = isActive;
    _bus->SetActive(isActive);
}

void LocationMiniGameTile::OnEnable() {
    _unlockSign->SetActive(true);
    _bus->SetActive(_isMiniGameActive);
    _unlocksText->SetText(_unlocks);
}

} // namespace kelmora
