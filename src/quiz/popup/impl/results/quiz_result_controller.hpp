#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/layout/aspect_fitter.hpp"
#include "engine/ui/raw_image.hpp"
#include "frame/gestures/tap_controller.hpp"
#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/popup/background.hpp"
#include "quiz/popup/impl/loaded_sprites.hpp"
#include "quiz/popup/impl/quiz_controller_context.hpp"
#include "quiz/streak/bonus_capsule.hpp"
#include "ui/animation/animated_transform_behaviour.hpp"
#include "ui/streak/streak_sequence_controller.hpp"

namespace kelmora {

/// What the two result screens share: the host, the right answer, and the coins counting up through their bonuses.
/// Both are prepared for every quiz, before the answer is known. A tap leaves at any time.
class QuizResultController : public Component, public IContextDependant<IQuizControllerContext> {
public:
    void SetContext(std::shared_ptr<IQuizControllerContext> context) override;
    virtual void SetQuizResult(std::shared_ptr<QuizResult> result) { _quizResult = std::move(result); }
    /// Needs the result. It runs the bundle's count of coins up, which changes nothing about what is paid.
    void PlayInAnimation();
    /// Lets go of the host and of the right answer's pictures until the next context. The screen that was not shown
    /// would otherwise keep them decoded until the next quiz: a map's tiles take some megabytes.
    void ReleasePictures();

    Signal<> ContinueActionRequested;

protected:
    /// Jumps the counting of the coins to its end.
    void FinishRewardSequence();

    virtual std::string HostAddress(const IQuizControllerContext& context) const { return context.HostImagePath; }
    /// Null hides it.
    virtual void ShowFlag(const std::shared_ptr<Texture>& flag) = 0;
    /// Seconds before the prompt, in the mode in which no coins are counted.
    virtual float NoStreakPromptDelay() const = 0;
    virtual bool HidesRewardUntilItRises() const = 0;
    /// The streak's bonus has hit the coins.
    virtual void OnStreakImpact() {}

    Ref<Text> _speechBubbleText;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyTheme(const IQuizControllerContext& context);
    void ResetReward(const IQuizControllerContext& context);
    void ShowHost(const std::shared_ptr<Sprite>& picture);

    void SetupAnswer(const IQuizControllerContext& context);
    void SetupFlagAnswer(const IQuizControllerContext& context);
    void SetupOutlineAnswer(const IQuizControllerContext& context);
    void SetupContinentAnswer(const IQuizControllerContext& context);
    void SetupDistanceAnswer(const IQuizControllerContext& context);

    Tween RewardMoveUp(int coins);
    Tween TileMultiplierAnimation(int from, int to);
    Tween StreakAnimation(int from, int to);
    void PlayTapToContinueAnimation();
    void ShowCoins(int coins);

    void OnTap();
    void OnButtonClick() { ContinueActionRequested.Raise(); }

    Ref<Background> _background;
    Ref<Image> _headerBackground;
    Ref<Image> _headerTopLine;
    Ref<Image> _hostImage;
    Ref<RawImage> _countryAnswerImage;
    Ref<Node> _countryAnswerImageCanvas;
    Ref<AspectFitter> _countryAnswerImageAspectFitter;
    Ref<GeoMapController> _mapAnswer;
    /// Fills the card for an answer that is only words.
    Ref<Node> _noAnswerPicture;
    Ref<Text> _answerHeader;
    Ref<Text> _answerText;
    Ref<Text> _rewardText;
    /// It rests at height 0, and rises from below the screen.
    Ref<RectTransform> _reward;
    Ref<TapController> _tapController;
    Ref<AnimatedTransformBehaviour> _animatedTransformBehaviour;
    Ref<StreakSequenceController> _streakSequenceController;
    Ref<RectTransform> _tapToContinueText;
    Ref<Button> _continueButton;
    /// It lies in a layout, which puts it back after its flight.
    Ref<BonusCapsule> _multiplierCapsule;
    std::shared_ptr<Template> _distancePinTemplate;

    LoadedSprites _loadedSprites;
    std::shared_ptr<QuizResult> _quizResult;
    MiniGameMode _mode = MiniGameMode::Default;
    Tween _rewardAnimation;
    float _promptRestingY = 0;
    KELMORA_COMPONENT(QuizResultController, _background, _headerBackground, _headerTopLine, _hostImage,
                      _countryAnswerImage, _countryAnswerImageCanvas, _countryAnswerImageAspectFitter, _mapAnswer,
                      _noAnswerPicture, _speechBubbleText, _answerHeader, _answerText, _rewardText, _reward,
                      _tapController, _animatedTransformBehaviour, _streakSequenceController, _tapToContinueText,
                      _continueButton, _multiplierCapsule, _distancePinTemplate)
};

} // namespace kelmora
