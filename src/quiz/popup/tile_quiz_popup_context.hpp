#pragma once

#include "quiz/model/ix_quiz_answer.hpp"
#include "quiz/model/quiz_result.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

struct TileQuizPopupResult final : IPopupResult {
    explicit TileQuizPopupResult(std::shared_ptr<kelmora::RewardBundle> rewardBundle = {}, bool success = false)
        : RewardBundle(std::move(rewardBundle)), Success(success) {}

    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    bool Success;
};

/// What the contexts of the quiz popup and the image-guessing popup share. A popup never judges an answer: its opener
/// does, and hands the verdict back.
class TileQuizPopupContext : public PopupContext<TileQuizPopupResult> {
public:
    /// Of the tile that opened the quiz; 0 for none.
    int TileBonusMultiplier = 0;
    /// The opener raises it when the popup may start to move in.
    Signal<> RequestInAnimation;
    Signal<PlayerAnswer> AnswerGiven;
    Signal<std::shared_ptr<QuizResult>> AnswerEvaluated;
};

} // namespace kelmora
