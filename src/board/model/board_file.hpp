#pragma once

#include "board/model/board_context.hpp"

namespace kelmora {

/// A decoration that a board file may list. The game does not place them.
struct BoardProp {
    std::string Id;
    Vector3State Position;
    Vector3State Rotation;
    Vector3State Scale;
    KELMORA_MEMBERS(BoardProp, Id, Position, Rotation, Scale)
};

/// An area's board as it is stored. Nothing in it is validated.
struct BoardFile {
    static std::string ResourceName(int areaId) { return fmt::format("NewAreas/Area_{}.json", areaId); }

    int Id = 0;
    std::optional<std::string> Name;
    std::vector<TileState> Tiles;
    std::vector<BoardProp> Props;
    std::vector<UpgradeState> Upgrades;
    BoardBoundsState Bounds;
    KELMORA_MEMBERS(BoardFile, Id, Name, Tiles, Props, Upgrades, Bounds)
};

} // namespace kelmora
