/*
 * Turns a quiz into the context that the popup's screens read. The category picks the concrete
 * class and, by way of a tile type, the header and the host's path; the question, the answer and
 * its type are taken over from the quiz. The theme comes later through `SetTheme`, where a
 * continent context swaps in its own backdrop, so `ContinentType` has to be set by then.
 */
#include "quiz/popup/impl/quiz_controller_context.hpp"

#include "board/model/tile_type_extensions.hpp"
#include "frame/core/constants.hpp"

namespace kelmora {
namespace {

std::shared_ptr<IQuizControllerContext> NewContinentContext(const IxQuiz& quiz) {
    const auto context = std::make_shared<ContinentQuizContext>();
    context->ContinentType = quiz.Category;
    // For other kinds of question `Image` stays null.
    if (const auto question = quiz.QuestionAs<IxQuizQuestionCustomImage>()) {
        context->Image = question->ImageTexture;
    }
    return context;
}

std::shared_ptr<IQuizControllerContext> NewContext(const IxQuiz& quiz) {
    switch (quiz.Category) {
    case IxQuizCategory::Flag: return std::make_shared<FlagQuizContext>();
    case IxQuizCategory::CountryOutline: return std::make_shared<OutlineQuizContext>();
    case IxQuizCategory::Distance: return std::make_shared<DistanceQuizContext>();
    case IxQuizCategory::ContinentAfrica:
    case IxQuizCategory::ContinentNorthAmerica:
    case IxQuizCategory::ContinentSouthAmerica:
    case IxQuizCategory::ContinentEurope:
    case IxQuizCategory::ContinentAsia:
    case IxQuizCategory::ContinentOceania: return NewContinentContext(quiz);
    default: throw std::out_of_range(fmt::format("Unknown Quiz category: {}", quiz.Category));
    }
}

} // namespace

std::shared_ptr<Sprite> QuizDataProcessor::BackdropOf(IxQuizCategory continent, const MiniGameTheme& theme) {
    switch (continent) {
    case IxQuizCategory::ContinentAfrica: return theme.Africa;
    case IxQuizCategory::ContinentNorthAmerica: return theme.NorthAmerica;
    case IxQuizCategory::ContinentSouthAmerica: return theme.SouthAmerica;
    case IxQuizCategory::ContinentEurope: return theme.Europe;
    case IxQuizCategory::ContinentAsia: return theme.Asia;
    case IxQuizCategory::ContinentOceania: return theme.Oceania;
    default: return theme.BackgroundImage;
    }
}

void ContinentQuizContext::SetTheme(std::shared_ptr<MiniGameTheme> theme) {
    Theme = std::move(theme);
    // `theme` is empty after the move, so the member is read. The right side is evaluated before
    // the left, so a null theme reaches `Require` before it is dereferenced. For Asia,
    // `BackgroundImage` becomes the theme's `Asia`.
    Theme->BackgroundImage = QuizDataProcessor::BackdropOf(ContinentType, Require(Theme));
}

std::shared_ptr<IQuizControllerContext> QuizDataProcessor::Run(const IxQuiz& quiz) {
    // An unknown category throws here, before a tile type is looked up.
    const auto context = NewContext(quiz);
    const TileType tile = TileTypeExtensions::ToTileType(quiz.Category);
    context->Header = TileTypeExtensions::ToTileTitle(tile);
    context->HostImagePath = TileTypeExtensions::ToHostImagePath(tile);
    context->Question = quiz.Question;
    context->Answer = quiz.Answer;
    context->AnswerType = quiz.AnswerType;
    context->TimeLimit = Constants::Quiz::DEFAULT_QUIZ_TIMER;
    return context;
}

} // namespace kelmora
