#pragma once

#include "quiz/geo_map/geo_map_controller_context.hpp"
#include "quiz/popup/tile_quiz_popup_context.hpp"

namespace kelmora {

/// Opens the image-guessing popup.
class ImageSeekrContext final : public TileQuizPopupContext {
public:
    /// Throws unless the quiz is answered on a map that has bounds, as all of the store's two picture categories are.
    explicit ImageSeekrContext(std::shared_ptr<IxQuiz> quiz);

    PopupType Type() const override { return PopupType::ImageSeekr; }

    /// Null when the question has no picture of its own.
    std::shared_ptr<Texture> Image() const { return _question ? _question->ImageTexture : nullptr; }
    const std::string& LocationName() const { return Require(_answer->Location).LocationName; }
    Coordinate CorrectCoordinate() const { return Require(_answer->Location).Coordinates.value(); }

    std::shared_ptr<IxQuiz> Quiz;
    /// The same section of the world, once for each of the popup's maps.
    std::shared_ptr<GeoMapControllerContext> GeoMapQuestionContext;
    std::shared_ptr<GeoMapControllerContext> GeoMapAnswerContext;

private:
    std::shared_ptr<IxQuizQuestionCustomImage> _question;
    std::shared_ptr<IxQuizAnswerMapDistance> _answer;
};

} // namespace kelmora
