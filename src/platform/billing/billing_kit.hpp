#pragma once

#include "engine/core/signal.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

enum class PayoutCategory { Currency = 1, Item = 2 };
BOOST_DESCRIBE_ENUM(PayoutCategory, Currency, Item)

/// Something that a product gives.
struct BillingPayout {
    PayoutCategory Category = PayoutCategory::Currency;
    std::string Variant;
    double Quantity = 0;
};

/// What the game tells the platform's store of a product.
struct BillingProductDefinition {
    std::string Id;
    std::string PlatformId;
    bool IsConsumable = true;
    std::string Title;
    std::string Description;
    bool IsActive = true;
    std::vector<BillingPayout> Payouts;
};

struct BillingPrice {
    double Value = 0;
    std::string CurrencyCode;
    std::string LocalizedText;
};

/// A product that the platform's store sells.
struct BillingProduct {
    std::string ToString() const { return fmt::format("{} ({}): {}", Id, PlatformId, Price.LocalizedText); }

    std::string Id;
    std::string PlatformId;
    BillingPrice Price;
    std::vector<BillingPayout> Payouts;
};

enum class BillingErrorCode { Unknown, UserCancelled, ProductNotAvailable };

struct BillingError {
    BillingErrorCode Code = BillingErrorCode::Unknown;
    std::string Message;
};

enum class TransactionState { Unknown, Purchasing, Purchased, Failed, Restored, Deferred, Refunded };
BOOST_DESCRIBE_ENUM(TransactionState, Unknown, Purchasing, Purchased, Failed, Restored, Deferred, Refunded)

enum class ReceiptVerificationState { NotDetermined, Success, Failed };
BOOST_DESCRIBE_ENUM(ReceiptVerificationState, NotDetermined, Success, Failed)

struct BillingTransaction {
    std::string Id;
    TransactionState State = TransactionState::Unknown;
    BillingProduct Product;
    std::string Receipt;
    /// Of a failed one.
    BillingError Error;
    /// Set by the game, before it finishes the transaction.
    ReceiptVerificationState Verification = ReceiptVerificationState::NotDetermined;
};
using BillingTransactions = std::vector<BillingTransaction>;

struct BillingStoreResult {
    std::vector<BillingProduct> Products;
    /// The platform ids that the store does not know.
    std::vector<std::string> InvalidProductIds;
};

/// The device's in-app billing. Each request is answered by a signal, on the main thread and in a later frame.
///
/// A purchase stays with the device until it is finished: it is reported again after each initialisation, on a restore,
/// and in place of buying the same product anew.
class IBillingKit {
public:
    virtual ~IBillingKit() = default;

    virtual void InitializeStore(std::vector<BillingProductDefinition> definitions) = 0;
    virtual bool CanMakePayments() const = 0;
    /// By the game's id.
    virtual void BuyProduct(const std::string& id) = 0;
    /// Consumes them.
    virtual void FinishTransactions(const BillingTransactions& transactions) = 0;
    virtual void RestorePurchases() = 0;
    /// The two letters of the device's region.
    virtual std::string RegionCode() const = 0;

    Signal<const BillingStoreResult&, const std::optional<BillingError>&> InitializeStoreComplete;
    Signal<const BillingTransactions&> TransactionStateChange;
    Signal<const BillingTransactions&, const std::optional<BillingError>&> RestorePurchasesComplete;
};

} // namespace kelmora
