#pragma once

#include "engine/scene/component.hpp"
#include "player/rewards/components/reward_container.hpp"

namespace kelmora {

class Button;
class CanvasGroup;

struct AreaCompletedRewardContext {
    RewardsList Rewards;
    /// May be empty.
    std::function<void()> OnDismissed;
};

/// Shows what a finished area has paid, and deactivates itself once that is claimed. It pays nothing. Give it its
/// context before each activation.
class AreaCompletedRewardPanel final : public Component, public IContextDependant<AreaCompletedRewardContext> {
public:
    void SetContext(std::shared_ptr<AreaCompletedRewardContext> context) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnContinueButtonClicked();
    void AllRewardsClaimed();
    void Dismiss();

    Ref<RewardContainer> _rewardsContainer;
    Ref<Button> _continueButton;
    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _overlay;

    std::shared_ptr<AreaCompletedRewardContext> _context;
    std::shared_ptr<RewardContainerContext> _rewardsContext;
    KELMORA_COMPONENT(AreaCompletedRewardPanel, _rewardsContainer, _continueButton, _background, _overlay)
};

} // namespace kelmora
