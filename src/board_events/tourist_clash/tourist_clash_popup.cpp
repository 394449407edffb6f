/*
 * Drives a contest as a chain of callbacks. Setting the context seats the players and works out
 * the pot; when the intro finishes, each round runs from its own intro to the quiz popup, the
 * elimination, the prize count and the checkbox, and Continue then picks the next round or an
 * ending. Waits between steps sit in _nextStep and _prizeAmountSequence, and StopRounds cuts the
 * chain by killing both and detaching from the quizzes. _remainingPlayers determines the share
 * shown, and _eventResult collects the outcome until Close hands it over.
 */
#include "board_events/tourist_clash/tourist_clash_popup.hpp"

#include "board_events/tourist_clash/panels/celebration.hpp"
#include "board_events/tourist_clash/panels/consolation.hpp"
#include "board_events/tourist_clash/panels/hotel_controller.hpp"
#include "board_events/tourist_clash/panels/quit_confirmation.hpp"
#include "board_events/tourist_clash/panels/round_checkbox.hpp"
#include "board_events/tourist_clash/panels/round_intro.hpp"
#include "board_events/tourist_clash/panels/tourist_clash_intro.hpp"
#include "board_events/tourist_clash/tourist_clash_rules.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/motion/delay.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "player/rewards/reward_bundle.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

void TouristClashPopup::OnContextSet(std::shared_ptr<TouristClashPopupContext> context) {
    HidePanels();
    _roundIndex = 0;
    _eventResult = std::make_shared<TouristClashPopupResult>();
    // All quizzes are listed up front and results are appended as rounds are played, so index n in
    // QuizResults belongs to index n in PreparedQuizzes.
    for (const auto& round : context->MiniGameContexts) {
        _eventResult->PreparedQuizzes.push_back(round->Quiz);
    }
    for (const Ref<RoundCheckbox>& checkbox : _roundCheckboxes) {
        checkbox->ShowNumber();
    }
    // Has to come before the prize: both the pot and the share are computed from
    // _remainingPlayers.
    SeatPlayers();

    _initialPrize = TouristClashRules::Pot(_remainingPlayers, context->CommunityChestAmount);
    _currentPrize = CurrentShare();
    _prize->SetText(IntExtensions::ToMoneyPresentation(_currentPrize));
    _prize->GetNode().SetLocalScale(1);

    const auto intro = std::make_shared<TouristClashIntroContext>(_initialPrize, context->HasMultiplier);
    intro->IntroFinished.Add(this, &TouristClashPopup::StartEvent);
    _intro->SetContext(intro);
}

void TouristClashPopup::OnShow() {
    _intro->SetActive(true);
}

Task<> TouristClashPopup::OnHide() {
    StopRounds();
    // The result holds the quizzes of all rounds with their pictures, decoded for rounds that were never played. The
    // handlers of the closing have had it; kept here, it would hold them until the next contest.
    _eventResult = std::make_shared<TouristClashPopupResult>();
    co_return;
}

void TouristClashPopup::OnDisable() {
    _prizeAmountSequence.Pause();
}

void TouristClashPopup::HidePanels() {
    _intro->SetActive(false);
    _hotelController->SetActive(false);
    _roundIntro->SetActive(false);
    _consolation->SetActive(false);
    _celebration->SetActive(false);
    _quitConfirmation->SetActive(false);
}

// The order in which the hotel seats them is the one that counts from here on.
void TouristClashPopup::SeatPlayers() {
    const auto hotel = std::make_shared<HotelControllerContext>(Ctx->CoExplorers);
    _hotelController->SetContext(hotel);
    _remainingPlayers = hotel->CoExplorers;
}

void TouristClashPopup::StartEvent() {
    _hotelController->SetActive(true);
    ContinueAfter(_introDelay, [this] {
        _intro->SetActive(false);
        PlayRoundIntro();
    });
    MarkCurrentRound();
}

void TouristClashPopup::MarkCurrentRound() {
    for (int index = 0; index < std::ssize(_roundCheckboxes); ++index) {
        _roundCheckboxes[index]->SetCurrent(index == _roundIndex);
    }
}

void TouristClashPopup::PlayRoundIntro() {
    // What the last round's quiz drew goes by the pictures' rule once it has been hidden; this round's pictures come
    // along, readied as the round before it began.
    Manager()->Prepare(PopupType::QuizEvent, Ctx->RoundPictures ? Ctx->RoundPictures(_roundIndex) : Task<Readied>());
    _roundIntroContext = std::make_shared<RoundIntroContext>(_roundIndex);
    _roundIntroContext->IntroAnimationCompleted.Add(this, &TouristClashPopup::OnRoundIntroCompleted);
    _roundIntro->SetContext(_roundIntroContext);
    _roundIntro->SetActive(true);
    // The question can be opened between rounds, when there is no intro to pause; the new intro
    // then has to start paused.
    if (_quitConfirmation->GetNode().ActiveSelf()) {
        PauseRoundIntro(true);
    }
}

void TouristClashPopup::PauseRoundIntro(bool shouldPause) {
    // Without a current intro this does nothing. Delays and the prize count are not paused by the
    // question, so the contest can move on to the next intro while it is open.
    if (_roundIntroContext) {
        _roundIntroContext->PauseAnimation.Raise(shouldPause);
    }
}

void TouristClashPopup::OnRoundIntroCompleted() {
    _roundIntroContext = nullptr;
    _roundIntro->SetActive(false);

    const auto quiz = Ctx->MiniGameContexts.at(_roundIndex);
    // Listening starts before the popup is shown so that its closing cannot be missed. Raising
    // RequestInAnimation also runs the tile event's handler, which moves the readying of pictures
    // along.
    quiz->OnClosed.Add(this, &TouristClashPopup::OnQuizFinished);
    Manager()->Show(quiz, true);
    quiz->RequestInAnimation.Raise();
}

void TouristClashPopup::OnQuizFinished(const std::shared_ptr<TileQuizPopupResult>& result) {
    _hotelController->PlayPunchAnimation();
    // A quiz that was closed unanswered counts as a wrong answer.
    _eventResult->QuizResults.push_back(result ? *result : TileQuizPopupResult());
    const bool didSucceed = _eventResult->QuizResults.back().Success;
    // A wrong answer removes the player here, but the prize and checkbox steps still run before
    // Continue leads to the consolation.
    _remainingPlayers = TouristClashRules::Survivors(_remainingPlayers, _roundIndex, didSucceed);

    std::vector<std::string> remainingIds;
    for (const IxCoExplorerGroupMember& member : _remainingPlayers) {
        remainingIds.push_back(member.UserId);
    }
    _hotelController->EliminateCoExplorers(remainingIds);

    ContinueAfter(_eliminationDelay, [this, didSucceed] {
        // The share is worked out when the delay ends. A pot of 100000 among five players shows
        // 20000; with two left it shows 50000.
        AnimatePrize(CurrentShare(), [this, didSucceed] { UpdateRoundCheckboxes(didSucceed); });
    });
}

void TouristClashPopup::AnimatePrize(int newPrizeAmount, Tween::Callback updateRounds) {
    _prizeAmountSequence.Kill();
    // With the header's defaults the count takes 0.5 s with the punch up inside it, the scale
    // returns in 0.1 s and a 0.4 s pause follows, so the callback comes after about 1 s.
    _prizeAmountSequence =
        Sequence(this)
            .Append(_prize->AnimateAsMoneyPresentation(_currentPrize, newPrizeAmount, _prizeChangeDuration))
            .Join(Tween::Scale(_prize, _prizePunchUpScale, _prizePunchUpDuration))
            .Append(Tween::Scale(_prize, 1.0f, _prizePunchUpDuration))
            .AppendInterval(_afterPrizePunchDelay)
            .OnComplete(std::move(updateRounds));
}

void TouristClashPopup::UpdateRoundCheckboxes(bool didSucceed) {
    const Ref<RoundCheckbox>& checkbox = _roundCheckboxes.at(_roundIndex);
    didSucceed ? checkbox->ShowCheckmark() : checkbox->ShowCross();
    ContinueAfter(_roundCheckboxesDelay, [this, didSucceed] { Continue(didSucceed); });
}

void TouristClashPopup::Continue(bool didSucceed) {
    // Failure is tested first, so a wrong answer in the final round ends in the consolation too.
    if (!didSucceed) {
        ShowConsolation();
    } else if (TouristClashRules::IsFinalRound(_roundIndex)) {
        ShowCelebration();
    } else {
        ++_roundIndex;
        MarkCurrentRound();
        PlayRoundIntro();
    }
}

void TouristClashPopup::ShowCelebration() {
    // The question may have been opened during the last elimination, and there is nothing left to quit.
    _quitConfirmation->SetActive(false);
    const auto celebration = std::make_shared<CelebrationContext>(_remainingPlayers, Ctx->CommunityChestAmount);
    celebration->ClaimButtonClicked.Add(this, &TouristClashPopup::OnClaimButtonCLicked);
    _celebration->SetContext(celebration);
    _celebration->SetActive(true);
}

void TouristClashPopup::OnClaimButtonCLicked() {
    _hotelController->ResetCoExplorers();
    _celebration->SetActive(false);
    // Success and the bundle must be set before QuitEvent hands the result over; the other endings
    // leave Success false and the bundle null.
    _eventResult->Success = true;
    _eventResult->RewardBundle = RewardBundle::Create({.Coins = Ctx->CommunityChestAmount});
    QuitEvent();
}

void TouristClashPopup::ShowConsolation() {
    _quitConfirmation->SetActive(false);
    // Searched in the full field because a wrong answer has already taken the player out of
    // _remainingPlayers.
    const auto player = std::ranges::find_if(Ctx->CoExplorers, &IxCoExplorerGroupMember::IsSelf);
    const auto consolation = std::make_shared<ConsolationContext>(
        player != Ctx->CoExplorers.end() ? *player : IxCoExplorerGroupMember(), _roundIndex);
    consolation->ContinueButtonClicked.Add(this, &TouristClashPopup::OnConsolationContinueCLicked);
    _consolation->SetContext(consolation);
    _consolation->SetActive(true);
}

void TouristClashPopup::OnConsolationContinueCLicked() {
    _hotelController->ResetCoExplorers();
    _consolation->SetActive(false);
    QuitEvent();
}

void TouristClashPopup::OnCloseButtonClicked() {
    PauseRoundIntro(true);
    const auto question = std::make_shared<QuitConfirmationContext>(CurrentShare());
    question->ButtonClicked.Add(this, &TouristClashPopup::OnQuitConfirmationClosed);
    _quitConfirmation->SetContext(question);
    _quitConfirmation->SetActive(true);
}

void TouristClashPopup::OnQuitConfirmationClosed(bool shouldQuit) {
    _quitConfirmation->SetActive(false);
    if (!shouldQuit) {
        PauseRoundIntro(false);
        return;
    }
    // Comes before the consolation: a pending step could otherwise start another round or open an
    // ending over it.
    StopRounds();
    _eventResult->DidQuit = true;
    ShowConsolation();
}

void TouristClashPopup::QuitEvent() {
    Close(_eventResult);
}

int TouristClashPopup::CurrentShare() const {
    return TouristClashRules::Share(_initialPrize, _remainingPlayers);
}

void TouristClashPopup::ContinueAfter(float seconds, Tween::Callback step) {
    // Only the latest wait is kept, so steps have to follow one another; StopRounds could not kill
    // one whose handle was overwritten.
    _nextStep = Delay::For(this, seconds).OnComplete(std::move(step));
}

void TouristClashPopup::StopRounds() {
    _nextStep.Kill();
    _prizeAmountSequence.Kill();
    _roundIntroContext = nullptr;
    _roundIntro->SetActive(false);
    // Only this popup's handlers go. A quiz that closes afterwards is no longer scored, which
    // BreakOffContest relies on when it hides the contest first.
    for (const auto& round : Ctx->MiniGameContexts) {
        round->OnClosed.RemoveAll(this);
    }
}

} // namespace kelmora
