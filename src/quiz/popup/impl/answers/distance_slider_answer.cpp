/*
 * Offers a distance range on a slider, reports the chosen distance and then paints the error
 * margin around the right one. `Setup` fills the view but keeps it hidden until `PlayInAnimation`,
 * and the submit button appears once the slider moves. That button and the timer both end in
 * `OnAnswerGiven`.
 */
#include "quiz/popup/impl/answers/distance_slider_answer.hpp"

#include "frame/logging/logger.hpp"
#include "frame/presentation/int_extensions.hpp"

namespace kelmora {
namespace {

constexpr Color OPEN_TRACK_COLOR{0.2264f, 0.9056f, 0.4835f, 1};
constexpr Color MISSED_TRACK_COLOR{1, 0.4117f, 0.498f, 1};
constexpr double ENTRANCE_DELAY = 1.0;

} // namespace

void DistanceSliderAnswer::Setup(const std::shared_ptr<IxQuizAnswer>& answer, const MiniGameTheme& /*theme*/) {
    _answerContainer->SetActive(false);
    _submitButton->SetActive(false);
    _answerData = std::dynamic_pointer_cast<IxQuizAnswerDistanceSlider>(answer);
    if (!_answerData) {
        Logger().Error("Failed to setup DistanceSliderAnswer, missing data.");
        return;
    }
    ToggleInteractable(false);
    SetupSlider();
    _minValueText->SetText(fmt::format("{}\nkm", _answerData->MinValue));
    _maxValueText->SetText(fmt::format("{}\nkm", _answerData->MaxValue));
    _sliderFill->SetColor(OPEN_TRACK_COLOR);
    _sliderFillYellow->SetActive(false);
    _sliderFillGreen->SetActive(false);

    _submitButton->SetContext(std::make_shared<QuizButtonContext>(QuizButtonContext{.Answer = "Guess"}));
    _submitButton->ButtonClicked.Add(this, &DistanceSliderAnswer::OnAnswerGiven);
}

void DistanceSliderAnswer::RemoveListeners() {
    _distanceSlider->ValueChanged.RemoveAll(this);
    _submitButton->ButtonClicked.RemoveAll(this);
    AnswerSelected.Clear();
}

void DistanceSliderAnswer::PlayInAnimation() {
    WhileEnabled(CallAfter(ENTRANCE_DELAY, [this] { _answerContainer->SetActive(true); }));
}

// The slider counts steps, not kilometres: 0 to 1000 km with a step of 50 becomes 0 to 20,
// starting halfway at 10, which is 500 km.
void DistanceSliderAnswer::SetupSlider() {
    const auto step = static_cast<float>(_answerData->Step);
    const float min = static_cast<float>(_answerData->MinValue) / step;
    const float max = static_cast<float>(_answerData->MaxValue) / step;
    _distanceSlider->SetInteractable(true);
    _distanceSlider->SetRange(min, max);
    _distanceSlider->SetValue(max - std::abs(min - max) * 0.5f);
    // Added after the starting value is set, so that placing the slider does not bring up the
    // submit button.
    _distanceSlider->ValueChanged.Add(this, &DistanceSliderAnswer::SliderValueChanged);
    ShowSliderValue();
}

// Drops the fraction before scaling, so a slider at 10.7 with a step of 50 gives 500.
int DistanceSliderAnswer::GetSliderValue() const {
    return TruncateToInt(Require(_answerData).Step * std::trunc(double{_distanceSlider->Value()}));
}

void DistanceSliderAnswer::ShowSliderValue() {
    _currentValueText->SetText(IntExtensions::ToDistancePresentation(GetSliderValue()));
}

void DistanceSliderAnswer::SliderValueChanged() {
    ShowSliderValue();
    _submitButton->SetActive(true);
}

void DistanceSliderAnswer::OnAnswerGiven() {
    // Reported first, because `RemoveListeners` clears `AnswerSelected`.
    AnswerSelected.Raise(GetSliderValue());
    _distanceSlider->SetInteractable(false);
    RemoveListeners();
    ShowErrorMargin();
}

void DistanceSliderAnswer::ShowErrorMargin() {
    _sliderFill->SetColor(MISSED_TRACK_COLOR);
    const float margin = static_cast<float>(_answerData->ErrorMargin) / 100;
    ShowBand(*_sliderFillYellow, margin);
    ShowBand(*_sliderFillGreen, margin * 0.5f);
}

// For a range of 0 to 1000, a right value of 300, a width of 500 and a margin of 0.1, the centre
// is 150 and the band runs from 100 to 200. Both ends are clamped to the track.
void DistanceSliderAnswer::ShowBand(RectTransform& band, float margin) const {
    const auto fromMin = [this](int value) { return static_cast<float>(int64_t{value} - _answerData->MinValue); };
    const float width = _sliderFill->GetRect().Size().x;
    const float center = width * fromMin(_answerData->CorrectAnswer) / fromMin(_answerData->MaxValue);
    const float left = std::max(center - width * margin, 0.0f);
    const float right = std::min(center + width * margin, width);
    // The right offset counts back from the parent's right edge, so 200 on a width of 500 becomes
    // -300.
    band.SetOffsets({left, band.OffsetMin().y}, {right - width, band.OffsetMax().y});
    band.SetActive(true);
}

} // namespace kelmora
