/*
 * Dresses a result screen for a quiz and later plays the coins up through their bonuses.
 * SetContext does the dressing: theme, reward line, host picture and the card with the right
 * answer, chosen by the concrete type of the context. PlayInAnimation then needs the result to
 * have been set, unless the mode is NoStreak, and chains rise, tile bonus, streak bonus and prompt
 * into `_rewardAnimation`. FinishRewardSequence jumps that animation to its end, which SetContext
 * also does before it resets the reward line. Taps and the button both end in
 * ContinueActionRequested.
 */
#include "quiz/popup/impl/results/quiz_result_controller.hpp"

#include "engine/core/type_name.hpp"
#include "frame/core/constants.hpp"
#include "frame/motion/delay.hpp"
#include "frame/motion/move_tweens.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "frame/services/services.hpp"
#include "quiz/popup/impl/badges.hpp"
#include "quiz/popup/impl/map_helper.hpp"
#include "quiz/streak/streak_service.hpp"

namespace kelmora {
namespace {

constexpr float REWARD_DELAY = 1.5f;
constexpr float REWARD_RISE_SECONDS = 1.5f;
/// In its own heights.
constexpr float REWARD_RISE = 5;

// With a tile bonus the badge adds 3.2 seconds: 1.75 of flight, 0.05 of swelling, 0.2 of shaking,
// 0.2 of shrinking and the pause of 1.
constexpr float BADGE_FLIGHT_SECONDS = 1.75f;
constexpr float SWELL_SECONDS = 0.05f;
constexpr float SWOLLEN_SCALE = 1.5f;
constexpr float SWOLLEN_FONT_SCALE = 1.2f;
constexpr Color SWOLLEN_COLOR{98 / 255.0f, 203 / 255.0f, 0, 1};
constexpr Vec3 SHAKE_STRENGTH{0.05f};
constexpr float SHAKE_SECONDS = 0.2f;
constexpr float SHRINK_SECONDS = 0.2f;
constexpr float PAUSE_AFTER_MULTIPLIER = 1;

/// In its own heights.
constexpr float PROMPT_DEPTH = 2;
constexpr float PROMPT_RISE_SECONDS = 0.2f;

template <class Kind>
bool Is(const IQuizControllerContext& context) {
    return dynamic_cast<const Kind*>(&context) != nullptr;
}

// `at` throws std::out_of_range for a bad index. The reference points at the answer's own place,
// so it is good for no longer than that place lives.
template <class Answer>
const IxLocation& CorrectPlaceOf(const Answer& answer) {
    return Require(answer.LocationOptions.at(answer.CorrectAnswerIndex));
}

} // namespace

void QuizResultController::SetContext(std::shared_ptr<IQuizControllerContext> context) {
    _animatedTransformBehaviour->CleanUp();
    _loadedSprites.Release();
    // The context is not kept, and PlayInAnimation runs later, so the mode is copied here.
    _mode = context->Mode;
    ApplyTheme(*context);
    ResetReward(*context);
    // Hides the previous quiz's host while the new one loads. It must come before Load, or a
    // picture handed over at once would be hidden again.
    ShowHost(nullptr);
    _loadedSprites.Load(HostAddress(*context), [this](const auto& picture) { ShowHost(picture); });
    SetupAnswer(*context);
}

void QuizResultController::ReleasePictures() {
    _loadedSprites.Release();
    _background->ReleasePicture();
    ShowHost(nullptr);
    // Virtual, so the flag is let go in whichever image the derived screen draws it with.
    ShowFlag(nullptr);
    _countryAnswerImage->SetTexture(nullptr);
    _mapAnswer->Clear();
}

void QuizResultController::PlayInAnimation() {
    _animatedTransformBehaviour->Play();
    const auto prompt = [this] { PlayTapToContinueAnimation(); };
    // No coins are counted in this mode, so neither the result nor its bundle is touched.
    if (_mode == MiniGameMode::NoStreak) {
        _rewardAnimation = Delay::For(this, NoStreakPromptDelay()).OnComplete(prompt);
        return;
    }
    RewardBundle& bundle = Require(Require(_quizResult).RewardBundle);
    // Each bonus changes the bundle's count in place, so the count is read before the first and
    // after each one. The three readings become the from and to of the animation steps.
    const int baseCoins = bundle.CurrentCoins();
    bundle.ApplyBonusToCoins(CoinBonusType::TileBonus);
    const int tileCoins = bundle.CurrentCoins();
    bundle.ApplyBonusToCoins(CoinBonusType::StreakBonus);
    const int streakCoins = bundle.CurrentCoins();

    const Sequence sequence(this);
    // The steps are built now, one after another, and played later. RewardMoveUp has to be built
    // first, because it moves the line down to where TileMultiplierAnimation measures from.
    sequence.Append(RewardMoveUp(baseCoins));
    sequence.Append(TileMultiplierAnimation(baseCoins, tileCoins));
    sequence.Append(StreakAnimation(tileCoins, streakCoins));
    _rewardAnimation = sequence.OnComplete(prompt);
}

void QuizResultController::FinishRewardSequence() {
    _streakSequenceController->ResetAfterStreakSequence();
    _rewardAnimation.CompleteAndKill();
}

void QuizResultController::OnLoaded() {
    // Taken once, before any animation moves the prompt. Read later, it could be a height halfway
    // up the rise.
    _promptRestingY = _tapToContinueText->AnchoredPosition().y;
    _continueButton->Clicked.Add(this, &QuizResultController::OnButtonClick);
}

// Subscribes anew each time the screen is enabled, since OnTap drops the subscription: after one
// tap, further ones are ignored until the next OnEnable.
void QuizResultController::OnEnable() {
    _tapController->OnTapEvent.Add(this, &QuizResultController::OnTap);
}

void QuizResultController::OnDisable() {
    _tapController->OnTapEvent.RemoveAll(this);
}

void QuizResultController::ApplyTheme(const IQuizControllerContext& context) {
    const MiniGameTheme& theme = Require(context.Theme);
    const bool showsMap = Is<ContinentQuizContext>(context) || Is<DistanceQuizContext>(context);
    _background->SetTheme(theme, /*hideImage=*/showsMap, /*hideGradient=*/showsMap, /*useDefaultImage=*/false);
    _headerBackground->SetColor(theme.HeaderBackgroundColor);
    _headerTopLine->SetColor(theme.HeaderTopLineColor);
    _speechBubbleText->SetColor(theme.MainTextColor);
    _answerHeader->SetColor(theme.SecondaryTextColor);
    _answerText->SetColor(theme.SecondaryTextColor);
    _countryAnswerImage->SetColor(theme.AnswerImageTintColor);
}

void QuizResultController::ResetReward(const IQuizControllerContext& context) {
    // The last sequence is still running if the popup was closed from outside.
    FinishRewardSequence();
    SetupMultiplierBadge(*_multiplierCapsule, context);
    // The badge fades during its flight, so its opacity is put back for the next quiz.
    _multiplierCapsule->GetNode().GetOrAdd<CanvasGroup>()->SetAlpha(1);
    _rewardText->SetColor(context.Theme->SecondaryTextColor);
    ShowCoins(Constants::Quiz::LOSE_BASE_REWARD);
    _reward->SetActive(!context.SkipReward);
    // Comes after FinishRewardSequence, whose jump to the end can run the callback that shows the
    // prompt.
    _tapToContinueText->SetActive(false);
}

void QuizResultController::ShowHost(const std::shared_ptr<Sprite>& picture) {
    _hostImage->SetSprite(picture);
    _hostImage->SetActive(picture != nullptr);
}

// Starts from the card for words alone. The branch for the quiz's kind swaps in a flag, outline or
// map if it finds the data, and otherwise the card stays as set here. The kind is the context's
// concrete type; an unlisted one throws.
void QuizResultController::SetupAnswer(const IQuizControllerContext& context) {
    ShowFlag(nullptr);
    _countryAnswerImageCanvas->SetActive(false);
    _mapAnswer->SetActive(false);
    _noAnswerPicture->SetActive(true);
    _answerText->SetText("");

    if (Is<FlagQuizContext>(context)) {
        SetupFlagAnswer(context);
    } else if (Is<OutlineQuizContext>(context)) {
        SetupOutlineAnswer(context);
    } else if (Is<ContinentQuizContext>(context)) {
        SetupContinentAnswer(context);
    } else if (Is<DistanceQuizContext>(context)) {
        SetupDistanceAnswer(context);
    } else {
        throw std::out_of_range(fmt::format("Unknown quiz context type: {}", TypeName(typeid(context))));
    }
}

void QuizResultController::SetupFlagAnswer(const IQuizControllerContext& context) {
    // Borrowed from the quiz behind the context, and used after `flags` and `question` have gone
    // out of scope.
    const IxLocation* country = nullptr;
    if (const auto flags = context.AnswerAs<IxQuizAnswerFlagOptions>()) {
        country = &CorrectPlaceOf(*flags);
    } else if (const auto question = context.QuestionAs<IxQuizQuestionFlag>()) {
        country = question->Location.get();
    }
    if (country) {
        ShowFlag(country->FlagTexture);
        _noAnswerPicture->SetActive(false);
        _answerText->SetText(country->LocationName);
    }
}

void QuizResultController::SetupOutlineAnswer(const IQuizControllerContext& context) {
    const auto question = context.QuestionAs<IxQuizQuestionOutline>();
    if (!question) {
        return;
    }
    const IxLocation& country = Require(question->Location);
    const Vec2 size = Require(country.OutlineTexture).Size();
    _countryAnswerImage->SetTexture(country.OutlineTexture);
    _countryAnswerImageAspectFitter->SetMode(AspectMode::FitInParent);
    _countryAnswerImageAspectFitter->SetRatio(size.x / size.y);
    _countryAnswerImageCanvas->SetActive(true);
    _noAnswerPicture->SetActive(false);
    _answerText->SetText(country.LocationName);
}

void QuizResultController::SetupContinentAnswer(const IQuizControllerContext& context) {
    if (const auto texts = context.AnswerAs<IxQuizAnswerTextOptions>()) {
        _answerText->SetText(texts->TextOptions.at(texts->CorrectAnswerIndex));
    } else if (const auto names = context.AnswerAs<IxQuizAnswerLocationNameOptions>()) {
        const IxLocation& place = CorrectPlaceOf(*names);
        _answerText->SetText(place.LocationName);
        MapHelper::InitializeContinentGame(*_mapAnswer, place.Coordinates.value());
        _mapAnswer->SetActive(true);
        _noAnswerPicture->SetActive(false);
    }
}

void QuizResultController::SetupDistanceAnswer(const IQuizControllerContext& context) {
    const auto question = context.QuestionAs<IxQuizQuestionDistance>();
    const auto answer = context.AnswerAs<IxQuizAnswerDistanceSlider>();
    if (question && answer) {
        MapHelper::InitializeDistanceGame(*_mapAnswer, *question, _distancePinTemplate);
        _mapAnswer->SetActive(true);
        _noAnswerPicture->SetActive(false);
        _answerText->SetText(IntExtensions::ToDistancePresentation(answer->CorrectAnswer));
    }
}

Tween QuizResultController::RewardMoveUp(int coins) {
    ShowCoins(coins);
    // Noted before the line is hidden below, so that the callback brings it back only if it was
    // showing; with SkipReward it stays off.
    const bool isShown = _reward->GetNode().ActiveSelf();
    if (HidesRewardUntilItRises()) {
        _reward->SetActive(false);
    }
    const float start = -REWARD_RISE * _reward->Size().y;
    return Sequence(this)
        .AppendInterval(REWARD_DELAY)
        .AppendCallback([this, isShown] { _reward->SetActive(isShown); })
        .Join(Tween::AnchoredMoveY(_reward, 0, REWARD_RISE_SECONDS).From(start).Eased(Ease::InOutElastic));
}

Tween QuizResultController::TileMultiplierAnimation(int from, int to) {
    // An empty sequence takes no time, so without a tile bonus the streak follows the rise
    // directly.
    if (!_quizResult->RewardBundle->ContainsBonus(CoinBonusType::TileBonus)) {
        return Sequence(this);
    }
    // Noted while the text is at rest, to shrink back to once the swelling is over.
    const float fontSize = _rewardText->FontSize();
    const Color color = _rewardText->GetColor();
    // The line waits below the screen by now; the badge aims at where it will have risen to.
    const Vec3 target = _reward->GetNode().TransformPoint({0, REWARD_RISE * _reward->Size().y, 0});
    // Append starts after the previous step and Join runs beside it, so the number changes from
    // `from` to `to` in zero time just as the line begins to swell.
    return Sequence(this)
        .Append(
            MoveTweens::MoveToTargetWithJumpPunchAndFade(&_multiplierCapsule->GetNode(), target, BADGE_FLIGHT_SECONDS))
        .Append(Tween::Scale(_reward, SWOLLEN_SCALE, SWELL_SECONDS))
        .Join(Tween::FontSize(_rewardText, fontSize * SWOLLEN_FONT_SCALE, SWELL_SECONDS))
        .Join(Tween::Tint(_rewardText, SWOLLEN_COLOR, SWELL_SECONDS))
        .Join(Tween::Value(this, from, to, 0, [this](int coins) { ShowCoins(coins); }))
        .Append(Tween::ShakePosition(_reward, SHAKE_STRENGTH, SHAKE_SECONDS))
        .Join(Tween::ShakeScale(_reward, SHAKE_STRENGTH, SHAKE_SECONDS))
        .Append(Tween::Scale(_reward, 1.0f, SHRINK_SECONDS))
        .Join(Tween::FontSize(_rewardText, fontSize, SHRINK_SECONDS))
        .Join(Tween::Tint(_rewardText, color, SHRINK_SECONDS))
        .AppendInterval(PAUSE_AFTER_MULTIPLIER);
}

Tween QuizResultController::StreakAnimation(int from, int to) {
    const auto streaks = Services::Get<IStreakService>();
    _streakSequenceController->SetContext(
        std::make_shared<StreakSequenceContext>(from, to, _quizResult->IsCorrect, streaks->CurrentStreak(),
                                                streaks->PreviousStreak(), [this] { OnStreakImpact(); }));
    return _streakSequenceController->CreateStreakSequence();
}

// The prompt's own tween is not kept in `_rewardAnimation`, so FinishRewardSequence does not reach
// it. A prompt 40 high starts at -80.
void QuizResultController::PlayTapToContinueAnimation() {
    _tapToContinueText->SetActive(true);
    Tween::AnchoredMoveY(_tapToContinueText, _promptRestingY, PROMPT_RISE_SECONDS)
        .From(-PROMPT_DEPTH * _tapToContinueText->Size().y)
        .Eased(Ease::OutBack);
}

void QuizResultController::ShowCoins(int coins) {
    _rewardText->SetText(std::to_string(coins));
}

void QuizResultController::OnTap() {
    _tapController->OnTapEvent.RemoveAll(this);
    ContinueActionRequested.Raise();
}

} // namespace kelmora
