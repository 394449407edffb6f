/*
 * Runs a dice game as a chain of delayed steps. A click draws the number at once and gives it to
 * the button, and half a second later the number is judged. A failed attempt frees the button
 * again, while a win or the last failure starts the closing sequence, which stops the wind, hides
 * the HUD and ends in the exit action. The later steps read the outcome from the attempt count and
 * the last number.
 */
#include "board/hospital/hospital_view.hpp"

#include "board/hospital/hospital_attempt_marker.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/particles/particle_system.hpp"
#include "frame/motion/delay.hpp"
#include "ui/animation/slide_in_out_ui_animator.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/controls/hud_controller.hpp"
#include "ui/roll_button/ix_button.hpp"

namespace kelmora {
namespace {

constexpr int HIGHEST_ROLL = 10;
constexpr int BACKWARD_TURNS = 1;
constexpr auto WrongAnswer = "WrongAnswer";

constexpr float BUTTON_DELAY = 0.5f;
constexpr float RETRY_DELAY = 1;
constexpr float InstructionTextDelay = 0.5f;
constexpr float ResultTextDelay = 0.5f;
constexpr float STANDSTILL_DELAY = 0.4f;
constexpr float HideHUDDelaySucess = 2;
constexpr float HideHUDDelayFail = 3;
constexpr float EXIT_DELAY = 0.5f;

constexpr float CAMERA_TRAVEL = 15;
constexpr float CAMERA_SECONDS = 1;

} // namespace

void HospitalView::OnShow() {
    _hud->Show();
    _instructionTextAnimator->Show();
    _successTextAnimator->Hide();
    _failTextAnimator->Hide();
    _ixButton->Clicked.Add(this, &HospitalView::OnIxButtonClicked);
}

void HospitalView::OnHide() {
    _ixButton->Clicked.Remove(this, &HospitalView::OnIxButtonClicked);
}

void HospitalView::OnContextSet(std::shared_ptr<HospitalViewContext>) {
    SetRagDollsActive(false);
    // The last number needs no reset: `HasFailedAll` also asks for three attempts, and each of
    // those writes a new number.
    SetAttempts(0);
}

void HospitalView::SetAttempts(int attempts) {
    _attempts = attempts;
    const int left = MAXIMUM_ATTEMPTS - attempts;
    _attemptsLeftText->SetText(fmt::format("{0} {1} left", left, left == 1 ? "attempt" : "attempts"));
}

void HospitalView::OnIxButtonClicked(bool /*isFakeClick*/) {
    // The + 1 lets `HIGHEST_ROLL` itself come up. Of the numbers 1 to 10, the four from 7 upwards
    // win.
    const int number = Random::Range(1, HIGHEST_ROLL + 1);
    _ixButton->OnRollGenerated(number);
    Delay::For(this, BUTTON_DELAY).OnComplete([this, number] { Judge(number); });
}

void HospitalView::Judge(int number) {
    _generatedNumber = number;
    // Number and count are both set before the outcome is handled, since the markers are picked by
    // the count and `HasFailedAll` reads the two together.
    SetAttempts(_attempts + 1);
    if (number >= NUMBER_TO_BEAT) {
        OnSuccess();
        DelayedHide();
        return;
    }
    OnFailedAttempt();
    if (HasFailedAll()) {
        OnFailedAll();
        DelayedHide();
    }
}

void HospitalView::OnFailedAttempt() {
    // The first attempt has marker 0. `at` throws if the scene lists fewer markers than there are
    // attempts.
    _attemptMarkers.at(_attempts - 1)->AttemptFailed();
    // The button comes back after the first and second failure and stays inactive after the third.
    Delay::For(this, RETRY_DELAY).OnComplete([this] { _ixButton->SetIsInactive(_attempts >= MAXIMUM_ATTEMPTS); });
    _animator->SetTrigger(WrongAnswer);
}

void HospitalView::OnFailedAll() {
    SetRagDollsActive(true);
    Announce(*_failTextAnimator);
    // No camera move follows a loss. This has to be set before `DelayedHide` reads it, so that the
    // wind stops after 0.4 seconds instead of 1.5 + 0.4 = 1.9.
    EndSequenceDelay = 0;
}

void HospitalView::OnSuccess() {
    _attemptMarkers.at(_attempts - 1)->AttemptSucceeded();
    Announce(*_successTextAnimator);
    const float destination = _camera->GetNode().LocalPosition().z + CAMERA_TRAVEL;
    Tween::LocalMoveZ(_camera, destination, CAMERA_SECONDS).Delayed(EndSequenceDelay);
}

void HospitalView::Announce(SlideInOutUiAnimator& resultText) {
    _attemptsLeftText->SetText("");
    _instructionTextAnimator->Hide({}, InstructionTextDelay);
    resultText.Show(ResultTextDelay);
}

void HospitalView::SetRagDollsActive(bool active) {
    for (const Ref<Node>& doll : _ragDolls) {
        doll->SetActive(active);
    }
}

void HospitalView::DelayedHide() {
    Delay::For(this, EndSequenceDelay + STANDSTILL_DELAY).OnComplete([this] {
        _windParticles->Stop();
        _animator->SetEnabled(false);
    });
    Delay::For(this, HasFailedAll() ? HideHUDDelayFail : HideHUDDelaySucess).OnComplete([this] { HideHud(); });
}

void HospitalView::HideHud() {
    _hud->Hide();
    _successTextAnimator->Hide();
    _failTextAnimator->Hide();
    Delay::For(this, EXIT_DELAY).OnComplete([this] { Exit(); });
}

void HospitalView::Exit() {
    // A win with the last attempt still counts, because `HasFailedAll` tests the number as well as
    // the count.
    const bool success = !HasFailedAll();
    const RewardAmounts penalty{.Coins = -COINS_TO_LOSE, .BackwardTurns = BACKWARD_TURNS};
    if (Ctx->ExitAction) {
        Ctx->ExitAction({RewardBundle::Create(success ? RewardAmounts{} : penalty), _attempts, success});
    }
}

} // namespace kelmora
