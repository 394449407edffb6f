#pragma once

#include "board_events/tourist_clash/panels/winners.hpp"

namespace kelmora {

class Button;
class Text;

struct CelebrationContext {
    CelebrationContext(std::vector<IxCoExplorerGroupMember> winners, int prizeAmount)
        : Winners(std::move(winners)), PrizeAmount(prizeAmount) {}

    std::vector<IxCoExplorerGroupMember> Winners;
    int PrizeAmount;
    Signal<> ClaimButtonClicked;
};

/// Shows the winners and the player's share, for the claiming.
class Celebration final : public Component, public IContextDependant<CelebrationContext> {
public:
    void SetContext(std::shared_ptr<CelebrationContext> context) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClaimButtonClicked();

    /// For one winner, for two, and so on.
    std::vector<Ref<Winners>> _winnerLayouts;
    Ref<Node> _amazingText;
    Ref<Node> _yourShareText;
    /// The amount with its coin.
    Ref<Node> _prize;
    Ref<Text> _prizeText;
    Ref<Button> _claimButton;
    std::shared_ptr<CelebrationContext> _context;
    Tween _animation;
    KELMORA_COMPONENT(Celebration, _winnerLayouts, _amazingText, _yourShareText, _prize, _prizeText, _claimButton)
};

} // namespace kelmora
