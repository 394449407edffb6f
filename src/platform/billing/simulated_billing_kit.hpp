#pragma once

#include "platform/billing/billing_kit.hpp"
#include "platform/device_record.hpp"

namespace kelmora {

/// A store for a machine that has none: it sells what the data asset "billing/prices" lists, and charges nothing. In
/// the given folder it notes each step in "billing.jsonl", and keeps the unfinished purchases in "purchases.json".
class SimulatedBillingKit final : public IBillingKit, public Object {
public:
    explicit SimulatedBillingKit(const std::filesystem::path& deviceFolder);

    void InitializeStore(std::vector<BillingProductDefinition> definitions) override;
    /// Once it is initialised.
    bool CanMakePayments() const override { return !_products.empty(); }
    void BuyProduct(const std::string& id) override;
    void FinishTransactions(const BillingTransactions& transactions) override;
    void RestorePurchases() override;
    std::string RegionCode() const override;

private:
    /// The transaction's id by the product's platform id.
    using Purchases = std::map<std::string, std::string>;

    Purchases LoadUnfinished() const;
    BillingTransactions UnfinishedTransactions() const;
    void Report(BillingTransactions transactions);

    DeviceRecord _record;
    std::filesystem::path _unfinishedFile;
    std::vector<BillingProduct> _products;
};

} // namespace kelmora
