#pragma once

#include "content/themes/mini_game_theme.hpp"
#include "quiz/model/ix_quiz.hpp"
#include "quiz/model/quiz_result.hpp"

namespace kelmora {

struct QuizButtonContext {
    int Index = 0;
    std::string Answer;
    bool IsCorrect = false;
    /// Without one of these two, the button keeps the one it has.
    std::optional<Color> TextColor;
    std::shared_ptr<Texture> ButtonImage;
};

/// What the popup's three screens show of a quiz. Its class tells the result screens how to present the answer.
struct IQuizControllerContext {
    virtual ~IQuizControllerContext() = default;

    virtual void SetTheme(std::shared_ptr<MiniGameTheme> theme) { Theme = std::move(theme); }

    /// Null when it is of another kind.
    template <class Kind>
    std::shared_ptr<Kind> QuestionAs() const {
        return std::dynamic_pointer_cast<Kind>(Question);
    }
    template <class Kind>
    std::shared_ptr<Kind> AnswerAs() const {
        return std::dynamic_pointer_cast<Kind>(Answer);
    }

    std::string Header;
    std::shared_ptr<IxQuizQuestion> Question;
    std::shared_ptr<IxQuizAnswer> Answer;
    IxQuizAnswerType AnswerType = IxQuizAnswerType::None;
    /// In seconds.
    int TimeLimit = 0;
    std::string HostImagePath;
    std::shared_ptr<MiniGameTheme> Theme;
    bool SkipReward = false;
    bool HasMultiplier = false;
    MiniGameMode Mode = MiniGameMode::Default;
};

struct FlagQuizContext final : IQuizControllerContext {};
struct OutlineQuizContext final : IQuizControllerContext {};
struct DistanceQuizContext final : IQuizControllerContext {};

struct ContinentQuizContext final : IQuizControllerContext {
    /// Also makes this continent's picture the backdrop of the theme, which is shared.
    void SetTheme(std::shared_ptr<MiniGameTheme> theme) override;

    IxQuizCategory ContinentType = IxQuizCategory::None;
    /// The question's own picture, if it has one.
    std::shared_ptr<Texture> Image;
};

namespace QuizDataProcessor {

/// Leaves the theme, the mode and the two flags to the caller. Throws for a category that this popup does not ask.
std::shared_ptr<IQuizControllerContext> Run(const IxQuiz& quiz);
/// What the popup shows behind a quiz of that category: a continent's own picture, else the theme's.
std::shared_ptr<Sprite> BackdropOf(IxQuizCategory category, const MiniGameTheme& theme);

} // namespace QuizDataProcessor

} // namespace kelmora
