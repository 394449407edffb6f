#pragma once

#include "engine/text/text.hpp"
#include "frame/core/context_dependant.hpp"
#include "quiz/popup/impl/answers/answer_button_controller.hpp"
#include "quiz/popup/impl/quiz_controller_context.hpp"
#include "ui/pictures/aspect_ratioed_raw_image.hpp"

namespace kelmora {

/// One option of an answer view: a text, a picture, or both.
class QuizButton final : public Component, public IContextDependant<QuizButtonContext> {
public:
    /// Also makes it take a tap again.
    void SetContext(std::shared_ptr<QuizButtonContext> context) override;
    void SetInteractable(bool value) { _button->SetInteractable(value); }
    void PlayClickAnimation() { _button->PlayClickAnimation(); }
    /// Lets go of the picture that a context gave it; the templates hold none of their own.
    void ReleasePicture();

    /// With its context's index.
    Signal<int> ButtonClicked;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() { ButtonClicked.Raise(_index); }

    Ref<Text> _label;
    Ref<AspectRatioedRawImage> _background;
    /// The animations show the first and colour the second.
    Ref<Image> _border;
    Ref<Image> _colorBorder;
    Ref<AnswerButtonController> _button;
    int _index = 0;
    KELMORA_COMPONENT(QuizButton, Optional(_label), Optional(_background), Optional(_border), Optional(_colorBorder),
                      _button)
};

} // namespace kelmora
