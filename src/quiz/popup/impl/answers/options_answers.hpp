/*
 * Lets three kinds of answer share one set of buttons: a subclass only translates its data into
 * options, and the base offers them, locks them and reports. The base's handling of timeouts and
 * listeners is final, so it is the same for all three.
 */
#pragma once

#include "quiz/popup/impl/answers/answer_template_base.hpp"
#include "quiz/popup/impl/answers/quiz_button.hpp"

namespace kelmora {

/// What the three views with a button for each option share.
class OptionsAnswer : public AnswerTemplateBase {
public:
    void RemoveListeners() final;
    void OnTimerFinished() final { OnAnswerGiven(PlayerAnswer::TIMED_OUT); }
    void ReleasePictures() final;

protected:
    // The picture may be left out; the button then keeps the background it has.
    struct Option {
        std::string Label;
        std::shared_ptr<Texture> Picture;
    };

    /// Hides the spare buttons, and throws when there are too few.
    void Offer(const std::vector<Option>& options, int correctIndex, const MiniGameTheme& theme);

private:
    void OnAnswerGiven(int index);
    void LockButtons();

    // In option order: option 0 goes to the first button, and that position is what a tap reports.
    std::vector<Ref<QuizButton>> _buttons;
    // Set by `Offer`, to find the right button when a different one was tapped.
    int _correctIndex = 0;
    KELMORA_COMPONENT(OptionsAnswer, _buttons)
};

class TextOptionsAnswer final : public OptionsAnswer {
public:
    IxQuizAnswerType Type() const override { return IxQuizAnswerType::TextOptions; }
    void Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) override;

    KELMORA_COMPONENT(TextOptionsAnswer)
};

class LocationNameOptionsAnswer final : public OptionsAnswer {
public:
    IxQuizAnswerType Type() const override { return IxQuizAnswerType::LocationNameOptions; }
    void Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) override;

    KELMORA_COMPONENT(LocationNameOptionsAnswer)
};

class FlagOptionsAnswer final : public OptionsAnswer {
public:
    IxQuizAnswerType Type() const override { return IxQuizAnswerType::FlagOptions; }
    void Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) override;

private:
    Ref<Image> _imageAnswersBackground;
    KELMORA_COMPONENT(FlagOptionsAnswer, _imageAnswersBackground)
};

} // namespace kelmora
