#pragma once

#include "quiz/model/ix_quiz.hpp"

namespace kelmora {

/// How many buttons each of the quiz screen's option views has.
inline constexpr int MAX_ANSWER_OPTIONS = 4;

/// Whether the popup of its category can ask it, take an answer and show the right one. The screens rely on this, so
/// the store hands out no other. Pictures are not looked at.
bool IsPlayable(const IxQuiz& quiz);

} // namespace kelmora
