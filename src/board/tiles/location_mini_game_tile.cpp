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
    // A tile that is revealed after the board has set it up, as a newly unlocked one is, shows what it was given.
    _unlockSign->SetActive(true);
    ToggleMiniGameActive(_isMiniGameActive);
    UpdateUnlocks(_unlocks);
}

} // namespace kelmora
