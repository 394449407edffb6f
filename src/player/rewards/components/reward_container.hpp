#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/layout/flow_layout.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/rewards/reward.hpp"

namespace kelmora {

class RewardItem;

struct RewardContainerContext {
    RewardContainerContext(RewardsList rewards, Axis flowDirection)
        : Rewards(std::move(rewards)), FlowDirection(flowDirection) {}

    /// The owner raises these two; each works once. The flag asks for the items to come one by one.
    Signal<bool> RequestAppearance;
    Signal<> RequestClaim;
    /// The container raises it a moment after it has claimed its last item.
    Signal<> AllItemsClaimed;

    const RewardsList Rewards;
    const Axis FlowDirection;
};

/// Shows a reward list, hidden until it is asked to appear; lines that no item can show are left out. Disabling it
/// empties it. Its template is `rewards/container`.
class RewardContainer final : public Component, public IContextDependant<RewardContainerContext> {
public:
    void SetContext(std::shared_ptr<RewardContainerContext> context) override;

private:
    static constexpr double ItemAppearanceDelay = 0.2;

    void OnDisable() override { Clear(); }

    void Clear();
    void OnAppearanceRequested(bool animate);
    void OnClaimRequested();
    Task<> ShowItems(bool animate);
    Task<> ClaimItems();

    Ref<Node> _rewardItemsContainer;
    std::shared_ptr<Template> _rewardItemTemplate;
    Ref<FlowLayout> _flowLayoutGroup;
    std::shared_ptr<RewardContainerContext> _ctx;
    std::vector<Ref<RewardItem>> _items;
    Task<> _showing;
    Task<> _claiming;
    KELMORA_COMPONENT(RewardContainer, _rewardItemsContainer, _rewardItemTemplate, _flowLayoutGroup)
};

} // namespace kelmora
