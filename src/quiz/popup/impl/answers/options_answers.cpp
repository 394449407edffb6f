/*
 * Turns three kinds of answer data into one list of labels and pictures, and handles the tap or
 * timeout that follows. Each `Setup` casts the data to its own kind and passes the list to
 * `Offer`, which wires up the buttons. The first tap or timeout locks them, marks the right one
 * and is reported.
 */
#include "quiz/popup/impl/answers/options_answers.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

void OptionsAnswer::RemoveListeners() {
    LockButtons();
    AnswerSelected.Clear();
}

void OptionsAnswer::ReleasePictures() {
    for (const Ref<QuizButton>& button : _buttons) {
        button->ReleasePicture();
    }
}

// `SetContext` readies each button for a tap, but the canvas group holds taps back until
// `ToggleInteractable(true)`.
void OptionsAnswer::Offer(const std::vector<Option>& options, int correctIndex, const MiniGameTheme& theme) {
    ToggleInteractable(false);
    _correctIndex = correctIndex;
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->SetActive(i < options.size());
    }
    for (int i = 0; i < std::ssize(options); ++i) {
        const Ref<QuizButton>& button = _buttons.at(i);
        button->SetContext(std::make_shared<QuizButtonContext>(QuizButtonContext{
            .Index = i,
            .Answer = options[i].Label,
            .IsCorrect = i == correctIndex,
            .TextColor = theme.MainTextColor,
            .ButtonImage = options[i].Picture,
        }));
        button->ButtonClicked.Add(this, &OptionsAnswer::OnAnswerGiven);
    }
}

// With the right option at 2, a tap on 0 has button 0 show itself as wrong, while button 2 is
// marked here. A timeout takes the same path without a tapped button.
void OptionsAnswer::OnAnswerGiven(int index) {
    LockButtons();
    // The button that was tapped plays its own animation.
    if (index != _correctIndex) {
        _buttons.at(_correctIndex)->PlayClickAnimation();
    }
    // Raised last, so that the buttons are locked before a listener acts on the answer.
    AnswerSelected.Raise(index);
}

// Unsubscribes as well as locking, so a button that is tapped later reports nothing to this view.
void OptionsAnswer::LockButtons() {
    for (const Ref<QuizButton>& button : _buttons) {
        button->SetInteractable(false);
        button->ButtonClicked.RemoveAll(this);
    }
}

void TextOptionsAnswer::Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) {
    const auto data = std::dynamic_pointer_cast<IxQuizAnswerTextOptions>(answer);
    if (!data) {
        Logger().Error("Failed to setup TextOptionsAnswer, missing data.");
        return;
    }
    std::vector<Option> options;
    for (const std::string& text : data->TextOptions) {
        options.push_back({text});
    }
    Offer(options, data->CorrectAnswerIndex, theme);
}

void LocationNameOptionsAnswer::Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) {
    const auto data = std::dynamic_pointer_cast<IxQuizAnswerLocationNameOptions>(answer);
    if (!data) {
        Logger().Error("Failed to setup LocationNameOptionsAnswer, missing data.");
        return;
    }
    std::vector<Option> options;
    for (const auto& place : data->LocationOptions) {
        options.push_back({Require(place).LocationName});
    }
    Offer(options, data->CorrectAnswerIndex, theme);
}

void FlagOptionsAnswer::Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) {
    const auto data = std::dynamic_pointer_cast<IxQuizAnswerFlagOptions>(answer);
    if (!data) {
        Logger().Error("Failed to setup FlagOptionsAnswer, missing data.");
        return;
    }
    _imageAnswersBackground->SetColor(theme.HeaderTopLineColor);
    std::vector<Option> options;
    for (const auto& place : data->LocationOptions) {
        // Braces evaluate from left to right, so `Require` checks the place before its flag is
        // read. A missing country code gives an empty label.
        options.push_back({Require(place).CountryCode.value_or(""), place->FlagTexture});
    }
    Offer(options, data->CorrectAnswerIndex, theme);
}

} // namespace kelmora
