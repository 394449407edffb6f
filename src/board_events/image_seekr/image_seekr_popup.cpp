/*
 * Runs a photo guessing question over two panels, each with its own map. The photo button switches
 * between a large photo and an open question map, a tap on the map sets the answer, and the guess
 * button raises its distance through the context. The context's AnswerEvaluated event then swaps
 * the question panel for the result, which the closing hands on. _hasGuessed freezes the answer
 * once it is sent.
 */
#include "board_events/image_seekr/image_seekr_popup.hpp"

#include "quiz/geo_map/image_seekr_correct_location_pin.hpp"
#include "quiz/location/coordinate_extensions.hpp"

namespace kelmora {

namespace {

constexpr double METRES_PER_KILOMETRE = 1000;
constexpr float BUTTON_SECONDS = 0.5f;
constexpr float BUTTON_DELAY = 0.2f;
constexpr float COVER_SECONDS = 0.2f;

} // namespace

// The photo starts large.
void ImageSeekrPopup::OnEnable() {
    _questionPanel->SetActive(true);
    _resultPanel->SetActive(false);
    _questionMapInputController->Interactable = false;
    _mapCover->SetAlpha(1);
    _guessButton->GetNode().SetLocalScale(0);
    // Stays locked until OnMapClick has a coordinate to send.
    _guessButton->SetInteractable(false);
    _guessButton->Clicked.Add(this, &ImageSeekrPopup::OnGuessButtonClicked);
    _photoButton->SetInteractable(true);
    _photoButton->Clicked.Add(this, &ImageSeekrPopup::OnPhotoButtonClicked);
    _photoImageController->AnimationComplete.Add(this, &ImageSeekrPopup::OnPhotoAnimationComplete);
}

void ImageSeekrPopup::OnDisable() {
    _zoom.Kill();
    // Added in OnContextSet and not in OnEnable, yet removed here with the rest.
    _questionMapController->MapClick.RemoveAll(this);
    _guessButton->Clicked.RemoveAll(this);
    _photoButton->Clicked.RemoveAll(this);
    _photoImageController->AnimationComplete.RemoveAll(this);
}

void ImageSeekrPopup::OnContextSet(std::shared_ptr<ImageSeekrContext> context) {
    _hasGuessed = false;
    _quizResult = nullptr;
    // Every category other than ImageCities gets the general title.
    _title->SetText(context->Quiz->Category == IxQuizCategory::ImageCities ? "Find the city" : "Find the place");
    _questionPanel->SetContext(context);
    _resultPanel->SetContext(context);
    _photoImageController->SetImage(context->Image());
    _questionMapController->SetContext(context->GeoMapQuestionContext);
    // Added before the result map receives its context, so that an initialization during
    // SetContext is not missed. The handler lives in an event reached through the context, so
    // holding the context strongly would keep it alive in a cycle.
    context->GeoMapAnswerContext->OnInitialized.Add(this, [this, weakContext = std::weak_ptr(context)] {
        if (const auto shown = weakContext.lock()) {
            PlaceCorrectPin(*shown);
        }
    });
    _resultMapController->SetContext(context->GeoMapAnswerContext);
    _questionMapController->MapClick.Add(this, &ImageSeekrPopup::OnMapClick);
}

void ImageSeekrPopup::OnShow() {
    Ctx->AnswerEvaluated.Add(this, &ImageSeekrPopup::OnAnwserEvaluated);
}

Task<> ImageSeekrPopup::OnHide() {
    Ctx->AnswerEvaluated.RemoveAll(this);
    co_return;
}

void ImageSeekrPopup::OnCloseButtonClicked() {
    // Needs an evaluated answer: OnContextSet clears _quizResult and OnAnwserEvaluated fills it.
    Close(std::make_shared<TileQuizPopupResult>(Require(_quizResult).RewardBundle, _quizResult->IsCorrect));
}

void ImageSeekrPopup::PlaceCorrectPin(const ImageSeekrContext& context) {
    _correctPin = _resultMapController->SetCustomPin(CORRECT_PIN_ID, context.CorrectCoordinate(), _correctLocationPin);
    // The tooltip is optional; a pin without this component still marks the place.
    if (const auto tooltip = _correctPin->Get<ImageSeekrCorrectLocationPin>()) {
        tooltip->SetContext(std::make_shared<ImageSeekrCorrectPinContext>(context.Image(), context.LocationName(),
                                                                          _resultMapController->MapRect()));
    }
}

void ImageSeekrPopup::OnMapClick(Coordinate coordinate) {
    if (_hasGuessed) {
        return;
    }
    // Each tap before the guess replaces the last one.
    _playerAnswer = coordinate;
    _guessButton->SetInteractable(true);
    _questionMapController->SetCustomPin(GUESS_PIN_ID, coordinate, _guessPin);
    // Placed on the hidden result map as well, so the guess is already there when that panel
    // appears.
    _resultMapController->SetCustomPin(GUESS_PIN_ID, coordinate, _guessPin);
}

void ImageSeekrPopup::OnPhotoButtonClicked() {
    // Locked until the photo reports its animation complete, so a second tap cannot reverse it
    // midway.
    _photoButton->SetInteractable(false);
    _zoom.Kill();
    _zoom = _photoImageController->ZoomedIn() ? UncoverMap() : CoverMap();
}

void ImageSeekrPopup::OnPhotoAnimationComplete() {
    _photoButton->SetInteractable(true);
}

Sequence ImageSeekrPopup::UncoverMap() {
    _photoImageController->ScaleDown(true);
    _questionMapInputController->Interactable = true;
    // The cover is gone at 0.2 seconds, when the guess button starts to grow, reaching full size
    // at 0.7.
    return Sequence(this)
        .Insert(0, Tween::Fade(_mapCover, 0, COVER_SECONDS))
        .Insert(BUTTON_DELAY, Tween::Scale(_guessButton, 1.0f, BUTTON_SECONDS).From(0.0f).Eased(Ease::OutBack));
}

Sequence ImageSeekrPopup::CoverMap() {
    _photoImageController->ScaleUp(true);
    // Taps stop at once, before the cover has faded in.
    _questionMapInputController->Interactable = false;
    return Sequence(this)
        .Insert(0, Tween::Fade(_mapCover, 1, COVER_SECONDS))
        .Insert(0, Tween::Scale(_guessButton, 0.0f, BUTTON_SECONDS).Eased(Ease::OutQuad));
}

void ImageSeekrPopup::OnGuessButtonClicked() {
    // Set before the answer is raised, so later taps on the map cannot move the pin or the answer.
    _hasGuessed = true;
    _guessButton->SetInteractable(false);
    const double kilometres = CoordinateExtensions::DistanceKm(_playerAnswer, Ctx->CorrectCoordinate());
    // The cast drops the fraction: 1.2345 kilometres gives 1234 metres. The farthest two places on
    // Earth lie about 20 million metres apart, well within a 32-bit int.
    Ctx->AnswerGiven.Raise({.SubmittedAnswer = static_cast<int>(kilometres * METRES_PER_KILOMETRE)});
}

void ImageSeekrPopup::OnAnwserEvaluated(std::shared_ptr<QuizResult> quizResult) {
    _quizResult = std::move(quizResult);
    // The guess is placed after the answer, and would hide its tooltip.
    if (_correctPin) {
        _correctPin->SetAsLastSibling();
    }
    _questionPanel->SetActive(false);
    // Handed over before the panel is activated, so it has its result by the time it shows.
    _resultPanel->OnAnswerEvaluated(_quizResult);
    _resultPanel->SetActive(true);
}

} // namespace kelmora
