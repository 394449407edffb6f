#pragma once

#include "engine/assets/asset.hpp"

namespace kelmora {

/// A data asset that nothing reads yet.
struct QuizSettings final : Asset {
    /// In seconds.
    int TimeLimit = 15;
    int Reward = 0;
    KELMORA_MEMBERS(QuizSettings, TimeLimit, Reward)
};

} // namespace kelmora
