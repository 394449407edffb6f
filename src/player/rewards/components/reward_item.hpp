#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/rewards/reward.hpp"

namespace kelmora {

class Text;

struct RewardItemContext {
    explicit RewardItemContext(const Reward& reward) : Amount(reward.Amount), Type(reward.Type) {}

    int Amount;
    RewardType Type;
};

/// One line of a reward list, as an icon over an amount.
class RewardItem final : public Component, public IContextDependant<RewardItemContext> {
public:
    static constexpr Color TicketColor{0.355f, 0.2f, 0.1f, 1};

    static bool CanShow(RewardType type);

    /// Throws for a type that it can't show.
    void SetContext(std::shared_ptr<RewardItemContext> context) override;
    /// A hidden item keeps its place in the layout.
    void ToggleVisibility(bool show) { _container->SetActive(show); }
    /// Swells and fades away.
    void Claim();

private:
    void ShowAsTickets(const Ref<Node>& icon);

    Ref<Node> _container;
    Ref<Node> _coins;
    Ref<Node> _tickets;
    Ref<Node> _infinityTickets;
    Ref<Text> _amountText;
    KELMORA_COMPONENT(RewardItem, _container, _coins, _tickets, _infinityTickets, _amountText)
};

} // namespace kelmora
