#pragma once

#include "engine/ui/slider.hpp"
#include "quiz/popup/impl/answers/answer_template_base.hpp"
#include "quiz/popup/impl/answers/quiz_button.hpp"

namespace kelmora {

/// A distance in kilometres, set on a slider. When the time runs out it reports wherever the slider stands.
class DistanceSliderAnswer final : public AnswerTemplateBase {
public:
    IxQuizAnswerType Type() const override { return IxQuizAnswerType::DistanceSlider; }
    void Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& theme) override;
    void RemoveListeners() override;
    void OnTimerFinished() override { OnAnswerGiven(); }
    void PlayInAnimation() override;

private:
    void SetupSlider();
    int GetSliderValue() const;
    void ShowSliderValue();
    void SliderValueChanged();
    void OnAnswerGiven();
    void ShowErrorMargin();
    /// Around the right value, reaching that share of the range to either side.
    void ShowBand(RectTransform& band, float margin) const;

    std::shared_ptr<IxQuizAnswerDistanceSlider> _answerData;
    Ref<Node> _answerContainer;
    Ref<Slider> _distanceSlider;
    /// It spans the slider's whole range, and so does the parent of the two bands.
    Ref<Image> _sliderFill;
    Ref<RectTransform> _sliderFillYellow;
    Ref<RectTransform> _sliderFillGreen;
    Ref<Text> _currentValueText;
    Ref<Text> _minValueText;
    Ref<Text> _maxValueText;
    Ref<QuizButton> _submitButton;
    KELMORA_COMPONENT(DistanceSliderAnswer, _answerContainer, _distanceSlider, _sliderFill, _sliderFillYellow,
                      _sliderFillGreen, _currentValueText, _minValueText, _maxValueText, _submitButton)
};

} // namespace kelmora
