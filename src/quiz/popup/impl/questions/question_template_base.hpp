#pragma once

#include "content/themes/mini_game_theme.hpp"
#include "quiz/model/ix_quiz_question.hpp"

namespace kelmora {

/// A part of the quiz screen's upper half, for one kind of question. The text views serve every kind.
class QuestionTemplateBase : public Component {
public:
    virtual IxQuizQuestionType Type() const = 0;
    virtual void PlayInAnimation() {}
    /// A question that it can't show is logged as an error, and the view stays as it is.
    virtual void Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) = 0;
    /// Lets go of the question and its pictures, for a popup that is hidden until its next `Setup`.
    virtual void ReleasePictures() {}

    KELMORA_COMPONENT(QuestionTemplateBase)
};

} // namespace kelmora
