#include "quiz/model/ix_quiz_answer.hpp"

namespace kelmora {

// The verdict at the very edge of the margin depends on single precision and on this order of operations.
float IxQuizAnswerDistanceSlider::ErrorMarginAmount() const {
    const auto range = static_cast<float>(int64_t{MaxValue} - MinValue);
    return static_cast<float>(ErrorMargin) / 100.0f * range;
}

bool IxQuizAnswerDistanceSlider::IsCorrect(int answer) const {
    const auto correct = static_cast<float>(CorrectAnswer);
    const auto given = static_cast<float>(answer);
    return correct - ErrorMarginAmount() <= given && given <= ErrorMarginAmount() + correct;
}

int IxQuizAnswerDistanceSlider::Evaluate(int answer) const {
    return TruncateToInt(std::abs(static_cast<double>(CorrectAnswer) - answer));
}

} // namespace kelmora
