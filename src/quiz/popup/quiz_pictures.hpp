#pragma once

#include "engine/render/preload.hpp"
#include "quiz/model/ix_quiz.hpp"

namespace kelmora {

struct MiniGameTheme;

namespace QuizPictures {

/// Loads what the popup of a quiz draws in its first frames beyond the art of its template, and readies it to be drawn
/// as `ReadyArt` does: the question's and the options' pictures, the tiles of a map to answer on, and with a theme
/// the backdrop and the host that go with the quiz's category. Without this their first drawing costs tens of
/// milliseconds on the frame that shows the popup. What is given back holds them: keep it until the popup has loaded
/// them for itself. Pictures that fail to load are passed over, for the popup to report.
Task<Readied> Ready(std::shared_ptr<IxQuiz> quiz, std::shared_ptr<MiniGameTheme> theme);
/// The question's and the options' pictures, which the store loaded with the quiz.
std::vector<std::shared_ptr<Texture>> StoredWith(const IxQuiz& quiz);

} // namespace QuizPictures
} // namespace kelmora
