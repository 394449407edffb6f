/*
 * Sells the backend's products through the platform's billing kit and pays out what was bought.
 * `Initialize` fetches the products and registers them with billing; those that billing confirms
 * get a price and can be offered. Purchases and restores both lead to `VerifyTransactions`, which
 * asks the backend about each receipt, lets `Settle` pay or refuse it, and then finishes the
 * answered ones with the platform. Each reported outcome, good or bad, ends in
 * `OnPurchaseCompleted`, which informs analytics and the listeners of `PurchaseComplete`.
 */
#include "player/store/impl/store_service.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "backend/api/store_api.hpp"
#include "backend/api/vantoro_api.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/platform.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/store/impl/store_payouts.hpp"
#include "player/user/ix_user_service.hpp"
#include "ui/popups/popup_manager.hpp"

#include <fmt/ranges.h>

namespace kelmora {

namespace {

std::shared_ptr<IBillingKit> Billing() {
    return Platform::Get<IBillingKit>();
}

const char* EntryPointText(StoreEntryPointType type) {
    switch (type) {
    case StoreEntryPointType::TopBarButton: return "top_bar_button";
    case StoreEntryPointType::OutOfTicketsToolTip: return "out_of_tickets_tooltip";
    case StoreEntryPointType::OutOfCoinsToolTip: return "out_of_coins_tooltip";
    default: return "unknown";
    }
}

// Keeps "refused" apart from "could not ask": a missing answer and an exception both give
// `NotDetermined`, which leaves the transaction unfinished. The transaction is taken by value, so
// the coroutine owns it across the wait.
Task<ReceiptVerificationState> VerifyReceipt(BillingTransaction transaction) {
    try {
        const PurchaseVerdict verdict = co_await Services::Get<IVantoroApi>()->Store().VerifyPurchase(
            Services::Get<IIxUserService>()->GetUserId().value_or(""), transaction.Product.Price.LocalizedText,
            Billing()->RegionCode(), transaction.Product.PlatformId, transaction.Receipt);
        if (verdict != PurchaseVerdict::NoAnswer) {
            const bool isAccepted = verdict == PurchaseVerdict::Accepted;
            co_return isAccepted ? ReceiptVerificationState::Success : ReceiptVerificationState::Failed;
        }
    } catch (const std::exception& error) {
        Logger().Error("#Store# Error verifying transactions:", error);
    }
    co_return ReceiptVerificationState::NotDetermined;
}

} // namespace

Task<> StoreService::Initialize() {
    if (!_isEnabled) {
        co_return;
    }
    // Drops the listeners of an earlier call, so that a repeated one does not handle each event
    // twice.
    Deinitialize();
    // Added before `InitializeStore`, whose result arrives through the first of them.
    Billing()->InitializeStoreComplete.Add(this, &StoreService::OnInitializeStoreComplete);
    Billing()->TransactionStateChange.Add(this, &StoreService::OnTransactionStateChange);
    Billing()->RestorePurchasesComplete.Add(this, &StoreService::OnRestorePurchasesComplete);

    const auto products = co_await Services::Get<IVantoroApi>()->Store().GetCurrentProducts();
    if (!products) {
        Logger().Error("#Store# Failed to fetch store products.");
        co_return;
    }
    // Kept as a member because `Offer` and `Purchase` look products up in it later.
    _productsFromBackend = *products;
    std::vector<BillingProductDefinition> definitions;
    std::ranges::transform(_productsFromBackend, std::back_inserter(definitions), ToBillingDefinition);
    Billing()->InitializeStore(std::move(definitions));
}

void StoreService::Deinitialize() {
    Billing()->InitializeStoreComplete.RemoveAll(this);
    Billing()->TransactionStateChange.RemoveAll(this);
    Billing()->RestorePurchasesComplete.RemoveAll(this);
}

void StoreService::ShowStorePopup(StoreEntryPointType entryPointType, std::function<void()> onShow,
                                  std::function<void()> onHide) {
    if (!_isEnabled) {
        return;
    }
    const int maxTickets = Require(Services::Get<IProgressionService>()->Get()).Value(StatsType::MaxTickets);
    // The context gets its own copy of the products, so the popup's sorting leaves the service's
    // list alone. The context is also kept after the popup closes, for the entry point in
    // `OnPurchaseCompleted`.
    _currentStorePopupContext = std::make_shared<StorePopupContext>(GetProducts(), maxTickets, entryPointType);
    if (onHide) {
        _currentStorePopupContext->OnClosed.Add(std::move(onHide));
    }
    Services::Get<IPopupManager>()->Show(_currentStorePopupContext, true);
    if (onShow) {
        onShow();
    }
}

void StoreService::Purchase(const std::string& id) {
    if (Billing()->CanMakePayments()) {
        Billing()->BuyProduct(id);
        return;
    }
    const auto known = std::ranges::find(_productsFromBackend, id, &StoreProduct::InternalName);
    // Reported like any failed purchase, so that the waiting button stops spinning. The product
    // made up here has no payouts, and an id missing from the backend's list stands in for its own
    // `PlatformId`.
    OnPurchaseFailed({.Id = id, .PlatformId = known != _productsFromBackend.end() ? known->Id : id},
                     fmt::format("Buy product with id:{} failed with error. Error: Payments are not possible.", id));
}

void StoreService::RestorePurchases() {
    Billing()->RestorePurchases();
}

void StoreService::OnInitializeStoreComplete(const BillingStoreResult& result,
                                             const std::optional<BillingError>& error) {
    // Cleared on an error too, so a failed start leaves nothing on offer.
    _productsAvailableOnAppStores.clear();
    if (error) {
        Logger().Error("#Store# Store initialization failed with error. Error: {}", error->Message);
    } else {
        std::vector<std::string> lines;
        std::ranges::transform(result.Products, std::back_inserter(lines), &BillingProduct::ToString);
        Logger().Info("#Store# Store initialized! Total products fetched: {}\n{}", lines.size(),
                      fmt::to_string(fmt::join(lines, "\n")));
        for (const BillingProduct& product : result.Products) {
            Offer(product);
        }
    }
    if (!result.InvalidProductIds.empty()) {
        Logger().Error("#Store# Invalid product ids:\n{}", fmt::to_string(fmt::join(result.InvalidProductIds, "\n")));
    }
}

// Pairs by the platform's id, not the internal name, and puts a product without a partner in the
// log instead of on the shelf.
void StoreService::Offer(const BillingProduct& product) {
    const auto match = std::ranges::find(_productsFromBackend, product.PlatformId, &StoreProduct::Id);
    if (match == _productsFromBackend.end()) {
        Logger().Error("#Store# Failed to find matching product for PlatformId: {}", product.PlatformId);
        return;
    }
    // Set before the copy below, so both lists hold the price. A value of 4.99 in EUR becomes two
    // lines, "4.99" above "EUR".
    match->SetLocalizedPrice(fmt::format("{}\n{}", product.Price.Value, product.Price.CurrencyCode));
    _productsAvailableOnAppStores.push_back(*match);
}

void StoreService::OnTransactionStateChange(const BillingTransactions& transactions) {
    BillingTransactions purchased;
    for (const BillingTransaction& transaction : transactions) {
        const BillingProduct& product = transaction.Product;
        if (transaction.State == TransactionState::Purchased) {
            Logger().Info("#Store# Buy product with id:{} finished successfully.", product.Id);
            purchased.push_back(transaction);
        } else if (transaction.State == TransactionState::Failed) {
            const BillingError& error = transaction.Error;
            // The flag lowers the log entry from error to info; listeners are told of a failure
            // either way.
            OnPurchaseFailed(
                product, fmt::format("Buy product with id:{} failed with error. Error: {}", product.Id, error.Message),
                error.Code == BillingErrorCode::UserCancelled);
        } else {
            // Any other state also counts as a failure for listeners, which ends the wait of the
            // pressed button.
            OnPurchaseFailed(
                product, fmt::format("Buy product with id:{} not finished. State: {}", product.Id, transaction.State));
        }
    }
    // Not awaited: the handler returns while receipts are still being checked.
    VerifyTransactions(std::move(purchased));
}

void StoreService::OnRestorePurchasesComplete(const BillingTransactions& transactions,
                                              const std::optional<BillingError>& error) {
    if (error) {
        Logger().Error("#Store# Request to restore purchases failed with error. Error: {}", error->Message);
        // No product is known at this point, so `PurchaseComplete` is not raised.
        return;
    }
    Logger().Info("#Store# Request to restore purchases finished successfully.");
    BillingTransactions purchased;
    for (const BillingTransaction& transaction : transactions) {
        if (transaction.State == TransactionState::Purchased) {
            purchased.push_back(transaction);
        } else {
            OnPurchaseFailed(transaction.Product, fmt::format("Restore product with id:{} not finished. State: {}",
                                                              transaction.Product.Id, transaction.State));
        }
    }
    VerifyTransactions(std::move(purchased));
}

// Checks the transactions one after another and takes the list by value, since it goes on after
// its caller has returned.
Task<> StoreService::VerifyTransactions(BillingTransactions transactions) {
    BillingTransactions answered;
    for (BillingTransaction& transaction : transactions) {
        // The id is taken before the wait below, so a second report that arrives during the check
        // is skipped instead of paid.
        if (!_takenTransactions.insert(transaction.Id).second) {
            continue;
        }
        transaction.Verification = co_await VerifyReceipt(transaction);
        if (transaction.Verification != ReceiptVerificationState::Success) {
            // Released before settling, so a transaction that was refused or not answered can be
            // checked again when it is next reported. A paid one stays taken for the life of this
            // service.
            _takenTransactions.erase(transaction.Id);
        }
        const bool isSettled = Guarded([&] { Settle(transaction); });
        // Accepted and refused transactions are both finished. One without an answer, or one whose
        // settling threw, is left with the platform.
        if (isSettled && transaction.Verification != ReceiptVerificationState::NotDetermined) {
            answered.push_back(transaction);
        }
    }
    if (!answered.empty()) {
        // Comes after the loop, when each accepted transaction in the list has been paid and
        // `Save` has been called for it.
        Billing()->FinishTransactions(answered);
    }
}

void StoreService::Settle(const BillingTransaction& transaction) {
    const BillingProduct& product = transaction.Product;
    if (transaction.Verification != ReceiptVerificationState::Success) {
        OnPurchaseFailed(product, fmt::format("Receipt verification for product with id: {} = {}.", product.Id,
                                              transaction.Verification));
        return;
    }
    Logger().Info("#Store# Receipt verification for product with id: {} succeeded.", product.Id);
    Logger().Info("#Store# Rewarding purchase for product with id: {}", product.Id);
    // Pays, then saves, then tells the listeners, so that they hear of success with the reward
    // already processed.
    Services::Get<IRewardService>()->ProcessReward(BillingProductToRewardBundle(product), true, true);
    Services::Get<IProgressionService>()->Save();
    OnPurchaseCompleted(true, product, std::nullopt);
}

void StoreService::OnPurchaseFailed(const BillingProduct& product, const std::string& message, bool wasCancelled) {
    if (wasCancelled) {
        Logger().Info("{} {}", LogChannel::Store, message);
    } else {
        Logger().Error("{} {}", LogChannel::Store, message);
    }
    OnPurchaseCompleted(false, product, message);
}

void StoreService::OnPurchaseCompleted(bool success, const BillingProduct& product,
                                       std::optional<std::string> message) {
    // With no popup shown yet, as when a purchase is reported early, the entry point is `NotSet`,
    // which analytics receives as "unknown".
    const auto entryPoint =
        _currentStorePopupContext ? _currentStorePopupContext->EntryPointType : StoreEntryPointType::NotSet;
    // A listener's error must not keep a paid purchase from being finished.
    Guarded([&] {
        Services::Get<IAnalyticsService>()->SendOnInAppPurchase(product.PlatformId, success, std::move(message),
                                                                EntryPointText(entryPoint));
        // Raises the internal name, by which the popup finds the bundle for a retry. The rewards
        // are passed on failure too, so `success` decides whether they were paid.
        PurchaseComplete.Raise(success, product.Id, BillingProductToRewardBundle(product));
    });
}

} // namespace kelmora
