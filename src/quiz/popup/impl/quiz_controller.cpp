/*
 * Runs the asking screen from a new context to the answer. `SetContext` dresses the screen, picks
 * the question and answer views by type and gathers their in-animations, which `PlayInAnimation`
 * starts along with the screen's own. From there two things run independently: a delay that
 * unlocks the answers, and the animation whose end starts the countdown. The chosen answer view
 * reports to `OnAnswerGiven`, which passes the answer on with the time used and stops the timer.
 * Disabling the screen drops the timer's listeners, so it needs a new context before it is shown
 * again.
 */
#include "quiz/popup/impl/quiz_controller.hpp"

#include "frame/haptics/haptic_service.hpp"
#include "frame/motion/delay.hpp"
#include "frame/services/services.hpp"
#include "quiz/popup/impl/badges.hpp"

namespace kelmora {
namespace {

constexpr int HEADER_SHADOW_TEXT = 0;
constexpr int HEADER_MAIN_TEXT = 1;
constexpr size_t DEFAULT_TEXT_VIEW = 0;
constexpr size_t DISTANCE_TEXT_VIEW = 1;
constexpr float MILLISECONDS_PER_SECOND = 1000;

float UnlockDelayOf(IxQuizAnswerType type) {
    switch (type) {
    case IxQuizAnswerType::TextOptions:
    case IxQuizAnswerType::LocationNameOptions:
    case IxQuizAnswerType::DistanceSlider: return 1.5f;
    case IxQuizAnswerType::FlagOptions: return 0.25f;
    default: return 1.0f;
    }
}

} // namespace

void QuizController::SetContext(std::shared_ptr<IQuizControllerContext> context) {
    _inAnimation->CleanUp();
    _context = std::move(context);
    _hasAnswered = false;
    _manualViewAnimations.Clear();

    const MiniGameTheme& theme = Require(_context->Theme);
    ApplyTheme(theme);
    SetupStreakBadge(*_streakCapsule, *_context);
    SetupMultiplierBadge(*_multiplierCapsule, *_context);
    _timer->SetupTimer(theme.TimerStripesSprite, theme.TimerFillColor, _context->TimeLimit);
    _timer->SetActive(true);
    // The last host is hidden first, so that it isn't seen while the new picture loads.
    ShowHost(nullptr);
    _loadedSprites.Load(_context->HostImagePath, [this](const auto& picture) { ShowHost(picture); });
    _header->SetText(_context->Header);
    SetupQuestion(_context->Question);
    SetupAnswer(_context->Answer);
}

void QuizController::PlayInAnimation() {
    _inAnimation->OnAnimationCompleted.RemoveAll(this);
    _inAnimation->OnAnimationCompleted.Add(this, &QuizController::StartTimer);
    _inAnimation->Play();
    // Emptied before it is raised, so a second call finds no view animations to replay.
    std::exchange(_manualViewAnimations, {}).Raise();
    _unlockDelay = Delay::For(this, UnlockDelayOf(_context->Answer->Type)).OnComplete([this] { UnlockAnswers(); });
}

void QuizController::ReleasePictures() {
    _loadedSprites.Release();
    _background->ReleasePicture();
    ShowHost(nullptr);
    for (const Ref<QuestionTemplateBase>& view : _questionViews) {
        view->ReleasePictures();
    }
    for (const Ref<AnswerTemplateBase>& view : _answerViews) {
        view->ReleasePictures();
    }
    _context = nullptr;
}

void QuizController::OnEnable() {
    _timer->TimerFinished.Add(this, &QuizController::OnTimerFinished);
}

void QuizController::OnDisable() {
    // The delay's callback reads `_context`, which `ReleasePictures` sets to null, so it must not
    // outlive the time the screen is shown.
    _unlockDelay.Kill();
    _timer->SetActive(false);
    _loadedSprites.Release();
}

void QuizController::ApplyTheme(const MiniGameTheme& theme) {
    const bool hideImage = Require(_context->Question).Type == IxQuizQuestionType::Distance;
    _background->SetTheme(theme, hideImage, /*hideGradient=*/false, /*useDefaultImage=*/false);
    for (const Ref<Image>& plate : _headerBackgrounds) {
        plate->SetColor(theme.HeaderBackgroundColor);
    }
    for (const Ref<Image>& line : _headerTopLines) {
        line->SetColor(theme.HeaderTopLineColor);
    }
    _header->SetColor(theme.HeaderFontColor, HEADER_MAIN_TEXT);
    _header->SetColor(theme.HeaderShadowFontColor, HEADER_SHADOW_TEXT);
}

void QuizController::ShowHost(const std::shared_ptr<Sprite>& picture) {
    for (const Ref<Image>& host : {_hostImage, _distanceHostImage}) {
        host->SetSprite(picture);
        host->SetActive(picture != nullptr);
    }
}

void QuizController::SetupQuestion(const std::shared_ptr<IxQuizQuestion>& question) {
    bool showsPicture = false;
    for (const Ref<QuestionTemplateBase>& view : _questionViews) {
        const bool isText = view->Type() == IxQuizQuestionType::Text;
        const bool isUsed = isText || view->Type() == question->Type;
        if (isUsed) {
            view->Setup(question, *_context->Theme);
            _manualViewAnimations.Add(view.Get(), &QuestionTemplateBase::PlayInAnimation);
            // Only pictures count here: a text or distance question leaves this false, and the
            // timer's spacer is then shown.
            showsPicture |= !isText && view->Type() != IxQuizQuestionType::Distance;
        }
        view->SetActive(isUsed);
    }
    const bool isDistance = question->Type == IxQuizQuestionType::Distance;
    _defaultHeader->SetActive(!isDistance);
    _distanceHeader->SetActive(isDistance);
    // Both text views have the type Text, so the loop has set up and enabled both. These two lines
    // leave on only the one for the current header.
    _questionViews.at(DEFAULT_TEXT_VIEW)->SetActive(!isDistance);
    _questionViews.at(DISTANCE_TEXT_VIEW)->SetActive(isDistance);
    _timerSpacer->SetActive(!showsPicture);
}

// `StopTimer` drops every listener of the timer, including the one from `OnEnable`. That is why
// the context has to be set while the screen is hidden: enabling it afterwards adds that one
// again.
void QuizController::SetupAnswer(const std::shared_ptr<IxQuizAnswer>& answer) {
    // A context that was set but never shown has left its subscriptions behind.
    _timer->StopTimer();
    for (const Ref<AnswerTemplateBase>& view : _answerViews) {
        view->RemoveListeners();
        const bool isUsed = view->Type() == Require(answer).Type;
        if (isUsed) {
            view->Setup(answer, *_context->Theme);
            view->AnswerSelected.Add(this, &QuizController::OnAnswerGiven);
            _manualViewAnimations.Add(view.Get(), &AnswerTemplateBase::PlayInAnimation);
            _timer->TimerFinished.Add(view.Get(), &AnswerTemplateBase::OnTimerFinished);
        }
        view->SetActive(isUsed);
    }
}

void QuizController::UnlockAnswers() {
    const auto view = std::ranges::find(_answerViews, _context->Answer->Type, &AnswerTemplateBase::Type);
    if (view != _answerViews.end()) {
        (*view)->ToggleInteractable(true);
    }
}

void QuizController::StartTimer() {
    // The answers may unlock before the in-animation ends. If one was already given, the countdown
    // is halted at once, or it would run out after the answer.
    _timer->StartCountdown();
    if (_hasAnswered) {
        _timer->StopTimer();
    }
}

void QuizController::OnTimerFinished() {
    _inAnimation->OnAnimationCompleted.RemoveAll(this);
}

void QuizController::OnAnswerGiven(int answer) {
    Services::Get<IHapticService>()->Play(HapticPreset::Light);
    _hasAnswered = true;
    // Raised before the timer stops, since stopping a countdown sets `TimeElapsed` back to 0.01.
    // An answer after 2.5 seconds reports 2500, and one given before the countdown starts reports
    // 10.
    AnswerGiven.Raise({answer, TruncateToInt(_timer->TimeElapsed * MILLISECONDS_PER_SECOND)});
    _timer->StopTimer();
}

} // namespace kelmora
