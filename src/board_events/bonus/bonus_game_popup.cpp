/*
 * Runs a round of the purse game from dealing to payout. Setting the context deals the amounts and
 * listens to the purses; each accepted tap replaces the previous choice, and the grand prize or
 * the third attempt claims at once. A claim waits for the chosen purse's animation and then for a
 * tap, which closes the popup with that purse's coins. Hiding restores the texts, counters and
 * subscriptions for the next round.
 */
#include "board_events/bonus/bonus_game_popup.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/button.hpp"

namespace kelmora {

void BonusGamePopup::OnContextSet(std::shared_ptr<BonusGamePopupContext> /*context*/) {
    // Filled anew for each round, because dealing takes amounts out. Without repeats, nine amounts
    // are just enough for nine purses, and with all nine dealt one purse holds the grand prize.
    _rewardOptions = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, MAXIMUM_BONUS};
    for (const Ref<FloatingBonus>& purse : _items) {
        const int amount = Random::Pick(_rewardOptions);
        purse->SetAmount(amount);
        purse->OnSelect.Add(this, &BonusGamePopup::OnBonusSelected);
        std::erase(_rewardOptions, amount);
    }
}

void BonusGamePopup::OnShow() {
    Tween::KillOn(this);
    _claimButton->Clicked.Add(this, &BonusGamePopup::OnClaimButtonClicked);
}

Task<> BonusGamePopup::OnHide() {
    StopWaitingForTap();
    _claimButton->Clicked.RemoveAll(this);
    _claimButton->SetActive(false);
    _confetti->SetActive(false);
    _instructionText->SetActive(false);
    _attempts = 0;
    // Needs the counter already at 0, so that the text starts the next round at 3.
    ShowAttemptsLeft();
    _attemptsText->SetActive(true);
    _subtitleText->SetText(fmt::format("Choose a purse and try to hit the grand prize of {}!", MAXIMUM_BONUS));
    _titleText->SetText("Travel Bonus");
    _lastSelectedItem = nullptr;
    _rewardClaimed = false;
    for (const Ref<FloatingBonus>& purse : _items) {
        // The next context subscribes again; a handler left here would then be called twice for
        // one tap.
        purse->OnSelect.RemoveAll(this);
        purse->OnClaimPlayed.RemoveAll(this);
    }
    co_return;
}

void BonusGamePopup::OnCloseButtonClicked() {
    const auto result = std::make_shared<BonusGamePopupResult>();
    // Closing before any purse was opened leaves the reward empty. After that, the last one opened
    // counts, even unclaimed.
    if (_lastSelectedItem) {
        result->RewardBundle = RewardBundle::Create({.Coins = _lastSelectedItem->GetAmount()});
    }
    result->Attempts = _attempts;
    Close(result);
}

void BonusGamePopup::OnBonusSelected(Ref<FloatingBonus> purse) {
    if (_rewardClaimed || _attempts >= MAXIMUM_ATTEMPTS) {
        return;
    }
    // A purse can use up one attempt only.
    purse->OnSelect.RemoveAll(this);
    ++_attempts;
    ShowAttemptsLeft();
    if (_lastSelectedItem) {
        _lastSelectedItem->Deselect();
    }
    _lastSelectedItem = purse;

    // With 4000, 2000 and 7000 opened in turn, the first two offer the claim button and the third
    // claims 7000 by itself. The choice is stored above because claiming reads it.
    if (purse->GetAmount() == MAXIMUM_BONUS || _attempts >= MAXIMUM_ATTEMPTS) {
        OnClaimButtonClicked();
    } else {
        _claimButton->SetActive(true);
    }
}

void BonusGamePopup::OnClaimButtonClicked() {
    // The button and the last attempt both lead here, and only the first call of a round goes on.
    if (std::exchange(_rewardClaimed, true)) {
        return;
    }
    _claimButton->SetActive(false);
    _attemptsText->SetActive(false);
    _titleText->SetText("Congratulations!");
    _subtitleText->SetText(fmt::format("You won {} travel coins!", _lastSelectedItem->GetAmount()));
    for (const Ref<FloatingBonus>& purse : _items) {
        if (purse != _lastSelectedItem) {
            purse->PlayScaleDown();
        }
    }
    _lastSelectedItem->OnClaimPlayed.Add(this, &BonusGamePopup::OnClaimPlayed);
    _lastSelectedItem->PlayOnClaim();
    ShowInstructionWithDelay();
}

void BonusGamePopup::OnClaimPlayed() {
    _lastSelectedItem->OnClaimPlayed.RemoveAll(this);
    _confetti->SetActive(true);
    _tapController->OnTapEvent.Add(this, &BonusGamePopup::OnContinue);
    _tapController->SetEnabled(true);
}

void BonusGamePopup::OnContinue() {
    StopWaitingForTap();
    OnCloseButtonClicked();
}

void BonusGamePopup::ShowAttemptsLeft() {
    _attemptsText->SetText(fmt::format("Attempts left: {}", MAXIMUM_ATTEMPTS - _attempts));
}

void BonusGamePopup::ShowInstructionWithDelay() {
    _caller = std::make_unique<DelayedFunctionCaller>();
    _caller->CallFunctionWithDelay([this] { _instructionText->SetActive(true); }, INSTRUCTION_DELAY);
}

void BonusGamePopup::StopWaitingForTap() {
    _tapController->OnTapEvent.RemoveAll(this);
    _tapController->SetEnabled(false);
    // Also runs on hiding, when there may have been no claim and so no caller. Cancelling keeps a
    // late instruction from appearing in a popup that has already been hidden.
    if (_caller) {
        _caller->Cancel();
    }
}

} // namespace kelmora
