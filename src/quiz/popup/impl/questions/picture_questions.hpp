#pragma once

#include "engine/ui/gradient_effect.hpp"
#include "engine/ui/layout/aspect_fitter.hpp"
#include "quiz/popup/impl/questions/question_template_base.hpp"
#include "ui/pictures/aspect_ratioed_raw_image.hpp"

namespace kelmora {

/// What the three views with a picture share: a wrapper that takes the picture's proportions, for its frame or shadow.
class PictureQuestion : public QuestionTemplateBase {
protected:
    void Show(const std::shared_ptr<Texture>& texture, RawImage& picture);

private:
    Ref<RawImage> _wrapperImage;
    Ref<AspectFitter> _wrapperImageAspectRatio;
    KELMORA_COMPONENT(PictureQuestion, _wrapperImage, _wrapperImageAspectRatio)
};

class CustomImageQuestion final : public PictureQuestion {
public:
    IxQuizQuestionType Type() const override { return IxQuizQuestionType::CustomImage; }
    void Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) override;
    void ReleasePictures() override;

    /// Null after a `Setup` with another kind.
    std::shared_ptr<IxQuizQuestionCustomImage> QuestionData;

private:
    Ref<RawImage> _customImage;
    Ref<GradientEffect> _gradient;
    KELMORA_COMPONENT(CustomImageQuestion, _customImage, _gradient)
};

class FlagQuestion final : public PictureQuestion {
public:
    IxQuizQuestionType Type() const override { return IxQuizQuestionType::Flag; }
    void Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) override;
    void ReleasePictures() override;

    /// Null after a `Setup` with another kind.
    std::shared_ptr<IxQuizQuestionFlag> QuestionData;

private:
    Ref<AspectRatioedRawImage> _flagImage;
    Ref<GradientEffect> _gradient;
    KELMORA_COMPONENT(FlagQuestion, _flagImage, _gradient)
};

class OutlineQuestion final : public PictureQuestion {
public:
    IxQuizQuestionType Type() const override { return IxQuizQuestionType::Outline; }
    void Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) override;
    void ReleasePictures() override;

    /// Null after a `Setup` with another kind.
    std::shared_ptr<IxQuizQuestionOutline> QuestionData;

private:
    Ref<AspectRatioedRawImage> _outlineImage;
    KELMORA_COMPONENT(OutlineQuestion, _outlineImage)
};

} // namespace kelmora
