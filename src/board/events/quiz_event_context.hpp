#pragma once

#include <memory>

namespace kelmora {

struct IxQuiz;
struct MiniGameTheme;

/// A fetched quiz on its way to the quiz popup.
struct QuizEventContext {
    std::shared_ptr<IxQuiz> Question;
    std::shared_ptr<MiniGameTheme> Theme;
};

} // namespace kelmora
