/*
 * Shows the player's coins and switches between two sources for the number. Normally it listens to
 * the progression record and counts to a new value; from the start to the end of a coin reward's
 * animation it ignores the record and shows the value that comes with a landing coin. Both ways
 * end in SetSoftCurrencyText, which remembers the number on screen for the next count to start
 * from.
 */
#include "ui/widgets/wallet_widget.hpp"

#include "frame/helpers/subscribe_once.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

namespace {

constexpr float COIN_COUNTER_DURATION_ANIMATION = 0.5f;

ServiceRef<IProgressionService> Progression() {
    return Services::Get<IProgressionService>();
}

} // namespace

void WalletWidget::Initialise() {
    FollowRecord();
    const auto rewards = Services::Get<IRewardService>();
    SubscribeOnce(rewards->SingleCoinReachedTarget, this, &WalletWidget::SetSoftCurrencyText);
    SubscribeOnce(rewards->OnRewardAnimationStarted, this, &WalletWidget::RewardAnimationStarted);
    SubscribeOnce(rewards->OnRewardAnimationEnded, this, &WalletWidget::RewardAnimationFinished);
}

void WalletWidget::SetSoftCurrencyText(int value) {
    _lastCoinsValue = value;
    _softCurrency->SetText(IntExtensions::ToPresentation(value));
}

void WalletWidget::FollowRecord() {
    StopFollowingRecord();
    // A count still running would overwrite the recorded value set next.
    _softCurrencyTween.Kill();
    SetSoftCurrencyText(Progression()->Get()->Value(StatsType::Coins));
    Progression()->StatsChanged.Add(this, &WalletWidget::AnimateSoftCurrencyText);
}

// A running count goes on to its end, which comes before the first coin of a flight lands.
void WalletWidget::StopFollowingRecord() {
    Progression()->StatsChanged.RemoveAll(this);
}

// Starts from the number last shown, not from the last target: a count from 100 to 200 that is cut
// off at 150 by a new value of 300 goes on from 150.
void WalletWidget::AnimateSoftCurrencyText(StatsChangeInfo info) {
    if (info.Type == StatsType::Coins) {
        _softCurrencyTween.Kill();
        _softCurrencyTween = Tween::Value(this, _lastCoinsValue, info.Value, COIN_COUNTER_DURATION_ANIMATION,
                                          [this](int value) { SetSoftCurrencyText(value); });
    }
}

void WalletWidget::RewardAnimationStarted(RewardType type) {
    if (type == RewardType::Coins) {
        StopFollowingRecord();
    }
}

void WalletWidget::RewardAnimationFinished(RewardType type) {
    if (type == RewardType::Coins) {
        FollowRecord();
    }
}

} // namespace kelmora
