/*
 * Shows the old ticket capacity, then after a pause the new one. The context is only stored when
 * it is given; enabling the item starts the show from it, and the callback placed in the context
 * swaps the item for its burst.
 */
#include "player/rewards/components/special_reward_item.hpp"

#include "engine/tasks/wait.hpp"
#include "engine/text/text.hpp"
#include "frame/logging/logger.hpp"
#include "ui/controls/ticket_progress_bar.hpp"

namespace kelmora {

namespace {

constexpr double OLD_CAPACITY_SECONDS = 1.2;

} // namespace

void SpecialRewardItem::SetContext(std::shared_ptr<SpecialRewardItemContext> context) {
    _titleText->SetText(Require(context).Title);
    _bonusText->SetText("");
    _ticketProgressBar->SetActive(false);
    // The owner may call this at a later time, so the reference to the item is tested first.
    context->OnDismissed = [item = Ref(this)] {
        if (item) {
            item->ShowDismissed(true);
        }
    };
    _context = std::move(context);
}

void SpecialRewardItem::OnEnable() {
    // Undoes an earlier burst, so that the item can be shown again.
    ShowDismissed(false);
    if (_context) {
        WhileEnabled(AnimateCapacity(_context));
    }
}

void SpecialRewardItem::ShowDismissed(bool isDismissed) {
    _itemContainer->SetActive(!isDismissed);
    _dismissParticles->SetActive(isDismissed);
}

Task<> SpecialRewardItem::AnimateCapacity(std::shared_ptr<SpecialRewardItemContext> context) {
    const int oldMax = context->CurrentMaxTickets;
    const int newMax = context->NewMaxTickets;
    const int64_t diff = int64_t{newMax} - oldMax;
    if (diff > 0) {
        _bonusText->SetText(fmt::format("+{}", diff));
    }
    Logger().Info("{} Diff: {}, Old: {}, New: {}", LogChannel::Progression, diff, oldMax, newMax);
    _ticketProgressBar->UpdateTickets(context->CurrentTickets, oldMax);
    _ticketProgressBar->SetActive(true);

    co_await Wait::Seconds(OLD_CAPACITY_SECONDS);
    // A top-up fills to the new maximum but takes nothing away: with a new maximum of 40, 8
    // tickets become 40 and 50 stay 50.
    const int tickets = context->TopUpTickets ? std::max(context->CurrentTickets, newMax) : context->CurrentTickets;
    _ticketProgressBar->UpdateTickets(tickets, newMax);
    Logger().Info("{} Amount: {}", LogChannel::Progression, tickets);
}

} // namespace kelmora
