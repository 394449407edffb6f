#pragma once

#include "board/service/saved_stats.hpp"

namespace kelmora {

/// Lets the prize of the Durovod Izavo contest grow by a tenth of the coins that a plain tile has paid, rounded up.
inline void IncreaseTouristClashAmount(int coinsPaid) {
    constexpr float SHARE = 0.1f;
    SavedStats::Add(StatsType::TouristClashAmount, TruncateToInt(std::ceil(static_cast<float>(coinsPaid) * SHARE)));
}

} // namespace kelmora
