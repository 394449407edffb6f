/*
 * Shows one reward of a bundle as an amount beside the icon of its kind. The context turns the
 * amount into text when it is built, so `SetContext` just switches icons and colours the number.
 */
#include "player/store/impl/store_item.hpp"

#include "engine/text/text.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "player/rewards/components/reward_item.hpp"

namespace kelmora {

namespace {

constexpr Color CoinColor{0.217f, 0.57f, 0.83f, 1};

} // namespace

StoreItemContext::StoreItemContext(const IxProductBundleItem& item)
    : Type(item.Type), AmountAsString(IntExtensions::ToMoneyPresentation(item.Amount)) {}

void StoreItem::SetContext(std::shared_ptr<StoreItemContext> context) {
    const IxProductType type = Require(context).Type;
    _amountText->SetText(context->AmountAsString);
    _coins->SetActive(type == IxProductType::Coins);
    _tickets->SetActive(type == IxProductType::Tickets);
    _infinityTickets->SetActive(false);
    if (type != IxProductType::Coins && type != IxProductType::Tickets) {
        // Thrown after the icons are set, so an item that fails is left with its amount and no
        // icon.
        throw std::out_of_range(fmt::format("A store item can't show the type {}.", type));
    }
    _amountText->SetColor(type == IxProductType::Coins ? CoinColor : RewardItem::TicketColor);
}

} // namespace kelmora
