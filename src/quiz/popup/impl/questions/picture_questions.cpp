/*
 * Fills the views for questions that are asked with a picture. Each `Setup` casts the question to
 * its own kind, keeps it, and passes the texture to the shared `Show`, which also fits the wrapper
 * to it. `ReleasePictures` goes the same way with null, dropping the question and clearing both
 * images.
 */
#include "quiz/popup/impl/questions/picture_questions.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

void PictureQuestion::Show(const std::shared_ptr<Texture>& texture, RawImage& picture) {
    picture.SetTexture(texture);
    _wrapperImage->SetTexture(texture);
    // A null texture clears both images but leaves the last ratio, since there is no size to
    // divide. A texture of 300 by 200 gives 1.5.
    if (texture) {
        const Vec2 size = texture->Size();
        _wrapperImageAspectRatio->SetRatio(size.x / size.y);
    }
}

void CustomImageQuestion::Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) {
    _gradient->SetColors(theme.HeaderTopLineColor, theme.HeaderBackgroundColor);
    QuestionData = std::dynamic_pointer_cast<IxQuizQuestionCustomImage>(question);
    if (!QuestionData) {
        Logger().Error("Failed to setup CustomImageQuestion, missing data.");
    } else if (!QuestionData->ImageTexture) {
        Logger().Error("Failed to setup CustomImageQuestion, missing texture.");
    } else {
        Show(QuestionData->ImageTexture, *_customImage);
    }
}

void CustomImageQuestion::ReleasePictures() {
    QuestionData = nullptr;
    Show(nullptr, *_customImage);
}

void FlagQuestion::Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) {
    _gradient->SetColors(theme.HeaderTopLineColor, theme.HeaderBackgroundColor);
    QuestionData = std::dynamic_pointer_cast<IxQuizQuestionFlag>(question);
    if (!QuestionData) {
        Logger().Error("Failed to setup FlagQuestion, missing data.");
    } else if (!Require(QuestionData->Location).FlagTexture) {
        Logger().Error("Failed to setup FlagQuestion, missing flag sprite.");
    } else {
        // `Location` has already gone through `Require` in the condition above, so it is
        // dereferenced directly here.
        Show(QuestionData->Location->FlagTexture, *_flagImage);
    }
}

void FlagQuestion::ReleasePictures() {
    QuestionData = nullptr;
    Show(nullptr, *_flagImage);
}

void OutlineQuestion::Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) {
    QuestionData = std::dynamic_pointer_cast<IxQuizQuestionOutline>(question);
    if (!QuestionData) {
        Logger().Error("Failed to setup OutlineQuestion, missing data.");
        return;
    }
    // Set only after the check, so a question of another kind leaves the earlier tint.
    _outlineImage->SetColor(theme.AnswerImageTintColor);
    Show(Require(QuestionData->Location).OutlineTexture, *_outlineImage);
}

void OutlineQuestion::ReleasePictures() {
    QuestionData = nullptr;
    Show(nullptr, *_outlineImage);
}

} // namespace kelmora
