#pragma once

#include "board/model/tile_type.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

struct IxQuiz;

/// The outcome of a tile event. A chance card holds an authored one.
struct BoardEventResult {
    TileType EventTileType = TileType::Unknown;
    std::shared_ptr<IxQuiz> QuizData;
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    /// Steps that the pawn is to walk afterwards; negative is backwards.
    int StepChange = 0;
    /// The kind of tile that the pawn is to be sent to afterwards; `Unknown` for none.
    TileType TileToWalkTo = TileType::Empty;
    std::optional<bool> Success;
    std::optional<bool> DidQuit;
    int CompletedRounds = 0;
    KELMORA_MEMBERS(BoardEventResult, EventTileType, RewardBundle, StepChange, TileToWalkTo, Success, DidQuit,
                    CompletedRounds)
};

} // namespace kelmora
