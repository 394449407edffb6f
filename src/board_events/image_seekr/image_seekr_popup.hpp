#pragma once

#include "board_events/image_seekr/image_seekr_question.hpp"
#include "board_events/image_seekr/image_seekr_result.hpp"
#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/geo_map/geo_map_input_controller.hpp"
#include "ui/pictures/photo_image_controller.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

/// Asks where a photo was taken. The answer, one for each context, is the guess's distance from the place in metres.
class ImageSeekrPopup final : public Popup<ImageSeekrContext> {
    static constexpr const char* GUESS_PIN_ID = "GuessPin";
    static constexpr const char* CORRECT_PIN_ID = "CorrectPin";

    void OnEnable() override;
    void OnDisable() override;
    void OnContextSet(std::shared_ptr<ImageSeekrContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    void PlaceCorrectPin(const ImageSeekrContext& context);
    void OnMapClick(Coordinate coordinate);
    void OnPhotoButtonClicked();
    void OnPhotoAnimationComplete();
    Sequence UncoverMap();
    Sequence CoverMap();
    void OnGuessButtonClicked();
    void OnAnwserEvaluated(std::shared_ptr<QuizResult> quizResult);

    std::shared_ptr<Template> _guessPin;
    std::shared_ptr<Template> _correctLocationPin;
    Ref<ImageSeekrQuestion> _questionPanel;
    Ref<ImageSeekrResult> _resultPanel;
    Ref<PhotoImageController> _photoImageController;
    Ref<Button> _photoButton;
    Ref<GeoMapController> _questionMapController;
    Ref<GeoMapInputController> _questionMapInputController;
    /// Shows while the photo is large, and the map takes no taps.
    Ref<CanvasGroup> _mapCover;
    Ref<Button> _guessButton;
    Ref<Text> _title;
    Ref<GeoMapController> _resultMapController;

    /// On the result map, with the place's photo and name.
    Ref<Node> _correctPin;
    Coordinate _playerAnswer;
    bool _hasGuessed = false;
    std::shared_ptr<QuizResult> _quizResult;
    Sequence _zoom;
    KELMORA_COMPONENT(ImageSeekrPopup, _guessPin, _correctLocationPin, _questionPanel, _resultPanel,
                      _photoImageController, _photoButton, _questionMapController, _questionMapInputController,
                      _mapCover, _guessButton, _title, _resultMapController)
};

} // namespace kelmora
