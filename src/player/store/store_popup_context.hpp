/*
 * Carries what the store popup needs for one showing: the products, the ticket limit and where the
 * player came from.
 */
#pragma once

#include "player/store/store_product.hpp"
#include "player/store/store_service.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

struct StorePopupResult final : IPopupResult {};

struct StorePopupContext final : PopupContext<StorePopupResult> {
    StorePopupContext(std::vector<StoreProduct> products, int maxTickets, StoreEntryPointType entryPointType)
        : Products(std::move(products)), MaxTickets(maxTickets), EntryPointType(entryPointType) {}

    PopupType Type() const override { return PopupType::Store; }

    /// The popup sorts them.
    std::vector<StoreProduct> Products;
    // Read when the popup is opened; a later change does not reach it.
    int MaxTickets;
    StoreEntryPointType EntryPointType;
};

} // namespace kelmora
