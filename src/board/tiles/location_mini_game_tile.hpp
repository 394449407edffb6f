#pragma once

#include "board/tiles/tile.hpp"

namespace kelmora {

/// The bus stop that leads to the location mini-game. Each time it is enabled, it starts blank and without its bus.
class LocationMiniGameTile final : public Tile {
public:
    void UpdateUnlocks(const std::string& text);
    void ToggleMiniGameActive(bool isActive) { _bus->SetActive(isActive); }

private:
    void OnEnable() override;

    Ref<Text> _unlocksText;
    Ref<Node> _unlockSign;
    Ref<Node> _bus;
    KELMORA_COMPONENT(LocationMiniGameTile, _unlocksText, _unlockSign, _bus)
};

} // namespace kelmora
