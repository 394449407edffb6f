#pragma once

#include "content/themes/mini_game_theme.hpp"
#include "engine/ui/canvas_group.hpp"
#include "quiz/model/ix_quiz_answer.hpp"

namespace kelmora {

/// The lower half of the quiz screen for one kind of answer. It reports once for each `Setup`, and then shows the right
/// answer. Disabling it drops its listeners.
class AnswerTemplateBase : public Component {
public:
    virtual IxQuizAnswerType Type() const = 0;
    /// Leaves the view locked. An answer of another kind is logged as an error.
    virtual void Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) = 0;
    virtual void RemoveListeners() = 0;
    /// Answers in the player's stead.
    virtual void OnTimerFinished() = 0;
    virtual void PlayInAnimation() {}
    /// Lets go of the options' pictures, for a popup that is hidden until its next `Setup`.
    virtual void ReleasePictures() {}

    void ToggleInteractable(bool enable) {
        _canvasGroup->SetInteractable(enable);
        _canvasGroup->SetBlocksRaycasts(enable);
    }

    /// With what becomes the `PlayerAnswer`'s `SubmittedAnswer`.
    Signal<int> AnswerSelected;

private:
    void OnDisable() final { RemoveListeners(); }

    Ref<CanvasGroup> _canvasGroup;
    KELMORA_COMPONENT(AnswerTemplateBase, _canvasGroup)
};

} // namespace kelmora
