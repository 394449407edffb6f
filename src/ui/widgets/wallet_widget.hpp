#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "player/progression/stats_type.hpp"
#include "player/rewards/reward.hpp"

namespace kelmora {

/// The player's coins. It counts along with the record, and while coins fly to it, with those that have arrived.
class WalletWidget final : public Component {
public:
    /// May be called again: it subscribes only once.
    void Initialise();
    const Ref<RectTransform>& GetCoinTarget() const { return _coinTarget; }
    void SetSoftCurrencyText(int value);

private:
    void FollowRecord();
    void StopFollowingRecord();
    void AnimateSoftCurrencyText(StatsChangeInfo info);
    void RewardAnimationStarted(RewardType type);
    void RewardAnimationFinished(RewardType type);

    Ref<Text> _softCurrency;
    Ref<RectTransform> _coinTarget;
    Tween _softCurrencyTween;
    int _lastCoinsValue = 0;
    KELMORA_COMPONENT(WalletWidget, _softCurrency, _coinTarget)
};

} // namespace kelmora
