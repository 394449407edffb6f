#pragma once

#include "frame/core/context_dependant.hpp"
#include "quiz/popup/background.hpp"
#include "quiz/popup/impl/answers/answer_template_base.hpp"
#include "quiz/popup/impl/loaded_sprites.hpp"
#include "quiz/popup/impl/questions/question_template_base.hpp"
#include "quiz/popup/impl/quiz_controller_context.hpp"
#include "quiz/popup/impl/quiz_timer.hpp"
#include "quiz/streak/bonus_capsule.hpp"
#include "ui/animation/animated_transform_behaviour.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

/// The screen that asks: set its context while it is hidden, show it, and play it in. Until then nothing moves and
/// nothing can be tapped.
class QuizController final : public Component, public IContextDependant<IQuizControllerContext> {
public:
    void SetContext(std::shared_ptr<IQuizControllerContext> context) override;
    /// The answers unlock after a delay that depends on their kind, and the countdown starts when the animation ends.
    void PlayInAnimation();
    /// Lets go of the quiz and its pictures, for a popup that is hidden until its next context.
    void ReleasePictures();

    /// Also when the time runs out.
    Signal<PlayerAnswer> AnswerGiven;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ApplyTheme(const MiniGameTheme& theme);
    void ShowHost(const std::shared_ptr<Sprite>& picture);
    void SetupQuestion(const std::shared_ptr<IxQuizQuestion>& question);
    void SetupAnswer(const std::shared_ptr<IxQuizAnswer>& answer);
    void UnlockAnswers();
    void StartTimer();
    void OnTimerFinished();
    void OnAnswerGiven(int answer);

    Ref<Background> _background;
    /// One of each for either header.
    std::vector<Ref<Image>> _headerBackgrounds;
    std::vector<Ref<Image>> _headerTopLines;
    Ref<Image> _hostImage;
    /// Its text 0 is the shadow of its text 1.
    Ref<FancyTextController> _header;
    /// The first two are the texts of the default header and of the distance header.
    std::vector<Ref<QuestionTemplateBase>> _questionViews;
    std::vector<Ref<AnswerTemplateBase>> _answerViews;
    Ref<QuizTimer> _timer;
    Ref<Node> _timerSpacer;
    Ref<BonusCapsule> _streakCapsule;
    Ref<BonusCapsule> _multiplierCapsule;
    Ref<Node> _defaultHeader;
    Ref<Node> _distanceHeader;
    Ref<Image> _distanceHostImage;
    Ref<AnimatedTransformBehaviour> _inAnimation;

    LoadedSprites _loadedSprites;
    std::shared_ptr<IQuizControllerContext> _context;
    bool _hasAnswered = false;
    /// The in-animations of the views that the context uses.
    Signal<> _manualViewAnimations;
    Tween _unlockDelay;
    KELMORA_COMPONENT(QuizController, _background, _headerBackgrounds, _headerTopLines, _hostImage, _header,
                      _questionViews, _answerViews, _timer, _timerSpacer, _streakCapsule, _multiplierCapsule,
                      _defaultHeader, _distanceHeader, _distanceHostImage, _inAnimation)
};

} // namespace kelmora
