#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

class Text;

struct NextLevelRewardsContext {
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
};

/// A row of small icons for what the next level brings.
class NextLevelRewards final : public Component, public IContextDependant<NextLevelRewardsContext> {
public:
    /// "1000", and above that whole thousands: "1K" for 1500.
    static std::string AmountToString(int amount);

    void SetContext(std::shared_ptr<NextLevelRewardsContext> context) override;

private:
    Ref<Node> _topUpTicketsIcon;
    Ref<Node> _increaseMaximumTicketsToIcon;
    Ref<Node> _coinsIcon;
    Ref<Text> _coinsText;
    KELMORA_COMPONENT(NextLevelRewards, _topUpTicketsIcon, _increaseMaximumTicketsToIcon, _coinsIcon, _coinsText)
};

} // namespace kelmora
