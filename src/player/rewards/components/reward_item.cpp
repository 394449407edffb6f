/*
 * Sets up one icon and one text for a reward, then animates them away when it is claimed. The
 * amount is written first, and the types that need another text overwrite it.
 */
#include "player/rewards/components/reward_item.hpp"

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/presentation/int_extensions.hpp"

namespace kelmora {

namespace {

constexpr float CLAIM_SCALE = 1.2f;
constexpr float CLAIM_SECONDS = 0.2f;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr float DURATION_FONT_SIZE = 20;
constexpr Vec3 DURATION_POSITION{5, -35, 0};

} // namespace

bool RewardItem::CanShow(RewardType type) {
    using enum RewardType;
    // These must be the types that `SetContext` handles without throwing. The container asks here
    // before it makes an item, so a type added here alone would make it fail while it fills its
    // list.
    return type == Coins || type == Tickets || type == InfiniteTickets || type == TicketTopUp;
}

void RewardItem::SetContext(std::shared_ptr<RewardItemContext> context) {
    _amountText->SetText(IntExtensions::ToMoneyPresentation(Require(context).Amount));
    for (const Ref<Node>& icon : {_coins, _tickets, _infinityTickets}) {
        icon->SetActive(false);
    }
    switch (context->Type) {
    case RewardType::Coins: _coins->SetActive(true); break;
    case RewardType::Tickets: ShowAsTickets(_tickets); break;
    case RewardType::InfiniteTickets:
        ShowAsTickets(_infinityTickets);
        // The amount is in seconds and the division drops the rest, so 90 seconds read as "1min".
        _amountText->SetText(fmt::format("{}min", context->Amount / SECONDS_PER_MINUTE));
        _amountText->SetFontSize(DURATION_FONT_SIZE);
        _amountText->GetNode().SetLocalPosition(DURATION_POSITION);
        break;
    case RewardType::TicketTopUp:
        ShowAsTickets(_tickets);
        _amountText->SetText("MAX");
        break;
    case RewardType::MaxTicketsUpdated:
    case RewardType::MultiplierUpdated:
        throw std::logic_error(fmt::format("A reward item for {} is not implemented.", context->Type));
    default: throw std::out_of_range(fmt::format("A reward item for {}: argument out of range.", context->Type));
    }
}

void RewardItem::Claim() {
    // Both tweens run together: after 0.2 seconds the item is at 1.2 times its size and fully
    // transparent. Its node stays active, so its neighbours don't move.
    Tween::Scale(_container, CLAIM_SCALE, CLAIM_SECONDS).Eased(Ease::OutQuad);
    Tween::Fade(_container->Get<CanvasGroup>(), 0, CLAIM_SECONDS).Eased(Ease::OutQuad);
}

void RewardItem::ShowAsTickets(const Ref<Node>& icon) {
    icon->SetActive(true);
    _amountText->SetColor(TicketColor);
}

} // namespace kelmora
