/*
 * Builds one hidden item for each reward that can be shown, then waits for the context's signals
 * to reveal and to claim them. Both run as tasks over the same item list, which `Clear` stops
 * before it empties that list. A new context goes through `Clear` too, so the container listens to
 * one context at a time.
 */
#include "player/rewards/components/reward_container.hpp"

#include "engine/tasks/wait.hpp"
#include "player/rewards/components/reward_item.hpp"

namespace kelmora {

void RewardContainer::SetContext(std::shared_ptr<RewardContainerContext> context) {
    Clear();
    for (const Reward& reward : Require(context).Rewards) {
        if (RewardItem::CanShow(reward.Type)) {
            const auto item = _rewardItemTemplate->Instantiate<RewardItem>(_rewardItemsContainer);
            item->SetContext(std::make_shared<RewardItemContext>(reward));
            item->ToggleVisibility(false);
            _items.push_back(item);
        }
    }
    _ctx = std::move(context);
    _ctx->RequestAppearance.Add(this, &RewardContainer::OnAppearanceRequested);
    _ctx->RequestClaim.Add(this, &RewardContainer::OnClaimRequested);
    _flowLayoutGroup->SetStartAxis(_ctx->FlowDirection);
}

void RewardContainer::Clear() {
    // Both tasks may be suspended in the middle of a loop over `_items`, so they must stop before
    // the list changes.
    _showing.Stop();
    _claiming.Stop();
    _items.clear();
    _rewardItemsContainer->DestroyChildren();
    if (_ctx) {
        _ctx->RequestAppearance.RemoveAll(this);
        _ctx->RequestClaim.RemoveAll(this);
    }
}

void RewardContainer::OnAppearanceRequested(bool animate) {
    _ctx->RequestAppearance.RemoveAll(this);
    _showing = ShowItems(animate);
}

void RewardContainer::OnClaimRequested() {
    _ctx->RequestClaim.RemoveAll(this);
    _claiming = ClaimItems();
}

Task<> RewardContainer::ShowItems(bool animate) {
    for (const Ref<RewardItem>& item : _items) {
        if (animate) {
            co_await Wait::Seconds(ItemAppearanceDelay);
        }
        item->ToggleVisibility(true);
    }
}

Task<> RewardContainer::ClaimItems() {
    const auto context = _ctx;
    for (const Ref<RewardItem>& item : _items) {
        co_await Wait::Seconds(ItemAppearanceDelay);
        item->Claim();
    }
    // Three items are claimed after about 0.2, 0.4 and 0.6 seconds, and the signal follows at 0.8.
    // An empty list still raises it, after one delay.
    co_await Wait::Seconds(ItemAppearanceDelay);
    // Nobody awaits this task, so a listener's error is reported here.
    Guarded([&] { context->AllItemsClaimed.Raise(); });
}

} // namespace kelmora
