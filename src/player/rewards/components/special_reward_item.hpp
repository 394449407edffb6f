#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class Text;
class TicketProgressBar;

struct SpecialRewardItemContext {
    std::string Title;
    int CurrentTickets = 0;
    int CurrentMaxTickets = 0;
    int NewMaxTickets = 0;
    bool TopUpTickets = false;
    /// Filled in by the item; the owner calls it to make the item burst.
    std::function<void()> OnDismissed;
};

/// Shows the ticket maximum growing, each time it is enabled. Its template is `rewards/special_item`.
class SpecialRewardItem final : public Component, public IContextDependant<SpecialRewardItemContext> {
public:
    /// Only prepares the show: give the context first, then enable the item.
    void SetContext(std::shared_ptr<SpecialRewardItemContext> context) override;

private:
    void OnEnable() override;

    void ShowDismissed(bool isDismissed);
    Task<> AnimateCapacity(std::shared_ptr<SpecialRewardItemContext> context);

    Ref<Text> _titleText;
    Ref<TicketProgressBar> _ticketProgressBar;
    Ref<Text> _bonusText;
    Ref<Node> _dismissParticles;
    Ref<Node> _itemContainer;
    std::shared_ptr<SpecialRewardItemContext> _context;
    KELMORA_COMPONENT(SpecialRewardItem, _titleText, _ticketProgressBar, _bonusText, _dismissParticles, _itemContainer)
};

} // namespace kelmora
