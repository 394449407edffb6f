#pragma once

#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

/// A result in any mode but `Default` leaves the streak alone.
enum class MiniGameMode { Default, NoStreak };
BOOST_DESCRIBE_ENUM(MiniGameMode, Default, NoStreak)

/// The verdict on an answer.
struct QuizResult {
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    int SubmittedAnswer = 0;
    bool IsCorrect = false;
    MiniGameMode Mode = MiniGameMode::Default;
};

/// An answer as it is queued on disk and uploaded.
struct QuizResultReport {
    std::string QuizId;
    /// The time taken in milliseconds, or for a slider the distance from the right value.
    int Result = 0;
    bool IsCorrect = false;
    int SubmittedAnswer = 0;
    KELMORA_MEMBERS(QuizResultReport, QuizId, Result, IsCorrect, SubmittedAnswer)
};

struct QuizResultRequest {
    std::optional<std::string> UserId;
    std::vector<QuizResultReport> Results;
    KELMORA_MEMBERS(QuizResultRequest, UserId, Results)
};

} // namespace kelmora
