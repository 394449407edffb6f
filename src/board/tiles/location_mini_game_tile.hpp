#pragma once

#include "board/tiles/tile.hpp"

namespace kelmora {

/// The bus stop that leads to the location mini-game. It starts blank and without its bus, and keeps what it was last
/// given while it is hidden.
class LocationMiniGameTile final : public Tile {
public:
    void UpdateUnlocks(const std::string& text);
    void ToggleMiniGameActive(bool isActive);

private:
    void OnEnable() override;

    Ref<Text> _unlocksText;
    Ref<Node> _unlockSign;
    Ref<Node> _bus;
    std::string _unlocks;
    bool _isMiniGameActive = false;
    KELMORA_COMPONENT(LocationMiniGameTile, _unlocksText, _unlockSign, _bus)
};

} // namespace kelmora
