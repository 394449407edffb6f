#pragma once

#include "platform/billing/billing_kit.hpp"
#include "player/store/store_popup_context.hpp"

#include <set>

namespace kelmora {

/// A purchase that the backend accepts is paid and saved before the platform consumes it. One that the backend could
/// not be asked about stays with the platform, which offers it again.
class StoreService final : public IStoreService, public Object {
public:
    explicit StoreService(bool isEnabled) : _isEnabled(isEnabled) {}

    bool IsStoreFeatureEnabled() const override { return _isEnabled; }
    Task<> Initialize() override;
    void Deinitialize() override;
    void ShowStorePopup(StoreEntryPointType entryPointType, std::function<void()> onShow,
                        std::function<void()> onHide) override;
    void Purchase(const std::string& id) override;

    /// Those that both the backend and the platform's store know, with their prices.
    const std::vector<StoreProduct>& GetProducts() const { return _productsAvailableOnAppStores; }
    void RestorePurchases();

private:
    void OnInitializeStoreComplete(const BillingStoreResult& result, const std::optional<BillingError>& error);
    void Offer(const BillingProduct& product);
    void OnTransactionStateChange(const BillingTransactions& transactions);
    void OnRestorePurchasesComplete(const BillingTransactions& transactions, const std::optional<BillingError>& error);

    Task<> VerifyTransactions(BillingTransactions transactions);
    void Settle(const BillingTransaction& transaction);
    void OnPurchaseFailed(const BillingProduct& product, const std::string& message, bool wasCancelled = false);
    void OnPurchaseCompleted(bool success, const BillingProduct& product, std::optional<std::string> message);

    bool _isEnabled;
    std::vector<StoreProduct> _productsFromBackend;
    std::vector<StoreProduct> _productsAvailableOnAppStores;
    std::shared_ptr<StorePopupContext> _currentStorePopupContext;
    /// The transactions that are being verified or have been paid, so that one reported twice pays once.
    std::set<std::string> _takenTransactions;
};

} // namespace kelmora
