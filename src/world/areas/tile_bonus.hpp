#pragma once

#include "player/rewards/reward.hpp"

namespace kelmora {

/// What a bought landmark puts on a tile of the board.
struct TileBonus {
    int TileIndex = 0;
    std::optional<kelmora::Reward> Reward;
    /// Whether it stays after it has paid once.
    bool IsPermanent = false;
    bool IsClaimed = false;
    KELMORA_MEMBERS(TileBonus, TileIndex, Reward, IsPermanent, IsClaimed)
};

} // namespace kelmora
