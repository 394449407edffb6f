/*
 * Fills an answer button from its context, and while enabled passes its taps on with the option's
 * index.
 */
#include "quiz/popup/impl/answers/quiz_button.hpp"

namespace kelmora {

void QuizButton::SetContext(std::shared_ptr<QuizButtonContext> context) {
    // Has to come first, as it clears the `IsCorrect` that is set below.
    _button->Reset();
    if (_label) {
        _label->SetText(context->Answer);
        _label->SetColor(context->TextColor.value_or(_label->GetColor()));
    }
    _index = context->Index;
    _button->IsCorrect = context->IsCorrect;
    // Without a picture the background keeps its last one, until `ReleasePicture`.
    if (context->ButtonImage) {
        _background->SetTexture(context->ButtonImage);
    }
}

void QuizButton::ReleasePicture() {
    if (_background) {
        _background->SetTexture(nullptr);
    }
}

void QuizButton::OnEnable() {
    _button->Clicked.Add(this, &QuizButton::OnButtonClick);
    if (_border) {
        _border->SetActive(false);
    }
}

// Puts back the colour and scale that an animation may have left on the border.
void QuizButton::OnDisable() {
    _button->Clicked.Remove(this, &QuizButton::OnButtonClick);
    if (_colorBorder) {
        _colorBorder->SetColor(Color::White());
        _colorBorder->GetNode().SetLocalScale(1);
    }
}

} // namespace kelmora
