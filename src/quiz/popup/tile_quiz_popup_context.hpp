#pragma once

#include "quiz/model/ix_quiz.hpp"
#include "quiz/model/quiz_result.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

struct TileQuizPopupResult final : IPopupResult {
    explicit TileQuizPopupResult(std::shared_ptr<kelmora::RewardBundle> rewardBundle = {}, bool success = false)
        : RewardBundle(std::move(rewardBundle)), Success(success) {}

    /// May be null. It is the opener who pays it.
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    bool Success;
};

/// What the quiz popup and the image-guessing popup share. Neither judges an answer: the opener shows the popup, raises
/// `RequestInAnimation` once it is uncovered, hears the answer, has it evaluated, and raises `AnswerEvaluated`.
class TileQuizPopupContext : public PopupContext<TileQuizPopupResult> {
public:
    /// Of the tile that opened the quiz; 0 for none.
    int TileBonusMultiplier = 0;
    Signal<> RequestInAnimation;
    /// Raised by the image-guessing popup alone: `MiniGamePopupContext` hides it with a signal of its own.
    Signal<PlayerAnswer> AnswerGiven;
    Signal<std::shared_ptr<QuizResult>> AnswerEvaluated;
};

} // namespace kelmora
