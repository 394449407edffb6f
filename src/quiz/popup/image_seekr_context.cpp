/*
 * Builds a map context for each of the popup's two maps from the bounds of the quiz's answer.
 */
#include "quiz/popup/image_seekr_context.hpp"

namespace kelmora {

// The initialisers read `Quiz`, as the parameter is moved from by then.
ImageSeekrContext::ImageSeekrContext(std::shared_ptr<IxQuiz> quiz)
    : Quiz(std::move(quiz)),
      _question(Require(Quiz).QuestionAs<IxQuizQuestionCustomImage>()),
      _answer(Quiz->AnswerAs<IxQuizAnswerMapDistance>()) {
    const BoundingBox& bounds = Require(_answer).Bounds.value();
    GeoMapQuestionContext = std::make_shared<GeoMapControllerContext>(bounds.Min.value(), bounds.Max.value());
    GeoMapAnswerContext = std::make_shared<GeoMapControllerContext>(bounds.Min.value(), bounds.Max.value());
}

} // namespace kelmora
