#pragma once

#include "board_events/tourist_clash/tourist_clash_popup_context.hpp"
#include "engine/tween/tween.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

class Celebration;
class Consolation;
class FancyTextController;
class HotelController;
class QuitConfirmation;
class RoundCheckbox;
class RoundIntro;
class TouristClashIntro;
struct RoundIntroContext;

/// Runs one Durovod Izavo contest: the intro, then up to five quizzes shown on top of the hotel, and the celebration or
/// the consolation. It judges no answer and pays nothing; whoever opens it does both.
class TouristClashPopup final : public Popup<TouristClashPopupContext> {
private:
    void OnContextSet(std::shared_ptr<TouristClashPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;
    void OnDisable() override;

    void HidePanels();
    void SeatPlayers();
    void StartEvent();

    void MarkCurrentRound();
    void PlayRoundIntro();
    void PauseRoundIntro(bool shouldPause);
    void OnRoundIntroCompleted();
    void OnQuizFinished(const std::shared_ptr<TileQuizPopupResult>& result);
    void AnimatePrize(int newPrizeAmount, Tween::Callback updateRounds);
    void UpdateRoundCheckboxes(bool didSucceed);
    void Continue(bool didSucceed);

    void ShowCelebration();
    void OnClaimButtonCLicked();
    void ShowConsolation();
    void OnConsolationContinueCLicked();
    void OnQuitConfirmationClosed(bool shouldQuit);
    void QuitEvent();

    int CurrentShare() const;
    void ContinueAfter(float seconds, Tween::Callback step);
    /// Cancels whatever would take the contest further.
    void StopRounds();

    float _introDelay = 0;
    float _roundCheckboxesDelay = 0;
    float _eliminationDelay = 0;
    float _prizeChangeDuration = 0.5f;
    float _prizePunchUpScale = 1.15f;
    float _prizePunchUpDuration = 0.1f;
    float _afterPrizePunchDelay = 0.4f;

    std::vector<Ref<RoundCheckbox>> _roundCheckboxes;
    Ref<FancyTextController> _prize;
    Ref<TouristClashIntro> _intro;
    Ref<HotelController> _hotelController;
    Ref<RoundIntro> _roundIntro;
    Ref<Consolation> _consolation;
    Ref<Celebration> _celebration;
    Ref<QuitConfirmation> _quitConfirmation;

    std::shared_ptr<TouristClashPopupResult> _eventResult;
    std::vector<IxCoExplorerGroupMember> _remainingPlayers;
    int _roundIndex = 0;
    /// The pot.
    int _initialPrize = 0;
    /// The first share, from which every count starts.
    int _currentPrize = 0;
    std::shared_ptr<RoundIntroContext> _roundIntroContext;
    Tween _prizeAmountSequence;
    Tween _nextStep;

    KELMORA_COMPONENT(TouristClashPopup, _introDelay, _roundCheckboxesDelay, _eliminationDelay, _prizeChangeDuration,
                      _prizePunchUpScale, _prizePunchUpDuration, _afterPrizePunchDelay, _roundCheckboxes, _prize,
                      _intro, _hotelController, _roundIntro, _consolation, _celebration, _quitConfirmation)
};

} // namespace kelmora
