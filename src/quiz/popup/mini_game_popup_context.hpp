#pragma once

#include "quiz/popup/tile_quiz_popup_context.hpp"

namespace kelmora {

struct MiniGameTheme;

/// Opens the quiz popup, for any category but the two of pictures.
class MiniGamePopupContext final : public TileQuizPopupContext {
public:
    MiniGamePopupContext(std::shared_ptr<IxQuiz> quiz, std::shared_ptr<MiniGameTheme> theme, bool skipReward = false,
                         int tileBonusMultiplier = 0, MiniGameMode mode = MiniGameMode::Default)
        : Quiz(std::move(quiz)), SkipReward(skipReward), Theme(std::move(theme)), Mode(mode) {
        TileBonusMultiplier = tileBonusMultiplier;
    }

    PopupType Type() const override { return PopupType::QuizEvent; }

    std::shared_ptr<IxQuiz> Quiz;
    /// Hides the coins on the result screens.
    bool SkipReward;
    std::shared_ptr<MiniGameTheme> Theme;
    /// Raised once. Subscribe through this class, since the base's signal of the same name stays silent.
    Signal<PlayerAnswer> AnswerGiven;
    MiniGameMode Mode;
};

} // namespace kelmora
