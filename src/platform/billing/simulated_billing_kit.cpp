/*
 * Simulates a store from a price list and a file of unfinished purchases. `InitializeStore`
 * matches the game's definitions with the list, and its delayed answer fills `_products`, on which
 * buying and reporting depend. `BuyProduct` stores a purchase before reporting it, and
 * `FinishTransactions` takes it out again; what remains is reported after initialising and on a
 * restore. Signals are raised from timed calls, `ANSWER_SECONDS` of real time after the request,
 * so a caller never hears the answer inside its own call.
 */
#include "platform/billing/simulated_billing_kit.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/random.hpp"
#include "engine/files/files.hpp"
#include "engine/time/timed_call.hpp"

namespace kelmora {

namespace {

/// About as long as a phone's store takes at its best.
constexpr double ANSWER_SECONDS = 0.4;

struct PriceList final : Asset {
    std::string Region;
    std::string Currency;
    // Keyed by the product's platform id, not by the game's id.
    std::map<std::string, double> Prices;
    KELMORA_MEMBERS(PriceList, Region, Currency, Prices)
};

std::shared_ptr<PriceList> LoadPriceList() {
    return Resources().Get<PriceList>("billing/prices");
}

// The receipt depends only on the two ids, so a purchase that is reported again carries the same
// one: platform id `gems` and transaction `42` give `simulated.gems.42`.
BillingTransaction Purchased(const BillingProduct& product, const std::string& transactionId) {
    return {.Id = transactionId,
            .State = TransactionState::Purchased,
            .Product = product,
            .Receipt = fmt::format("simulated.{}.{}", product.PlatformId, transactionId)};
}

} // namespace

SimulatedBillingKit::SimulatedBillingKit(const std::filesystem::path& deviceFolder)
    : _record(deviceFolder / "billing.jsonl"), _unfinishedFile(deviceFolder / "purchases.json") {}

void SimulatedBillingKit::InitializeStore(std::vector<BillingProductDefinition> definitions) {
    const std::shared_ptr<PriceList> list = LoadPriceList();
    BillingStoreResult result;
    for (const BillingProductDefinition& definition : definitions) {
        const auto listed = list->Prices.find(definition.PlatformId);
        // An unlisted product counts as invalid even if its definition is inactive, while a listed
        // but inactive one appears in neither list.
        if (listed == list->Prices.end()) {
            result.InvalidProductIds.push_back(definition.PlatformId);
        } else if (definition.IsActive) {
            const double value = listed->second;
            // The text has two decimals whatever the list says: 5 in EUR becomes `5.00 EUR`.
            const BillingPrice price{value, list->Currency, fmt::format("{:.2f} {}", value, list->Currency)};
            result.Products.push_back({definition.Id, definition.PlatformId, price, definition.Payouts});
        }
    }
    // The order matters: `_products` is filled first, so that a handler of the signal can already
    // buy, and so that `UnfinishedTransactions` can find the products it looks up.
    const auto answer = [this, result] {
        _products = result.Products;
        InitializeStoreComplete.Raise(result, std::nullopt);
        if (BillingTransactions unfinished = UnfinishedTransactions(); !unfinished.empty()) {
            Report(std::move(unfinished));
        }
    };
    TimedCall::After(this, ANSWER_SECONDS, answer, TimeKind::Real);
}

void SimulatedBillingKit::BuyProduct(const std::string& id) {
    const auto product = std::ranges::find(_products, id, &BillingProduct::Id);
    // Before the store's answer has arrived `_products` is empty, so a purchase made that early
    // fails here too.
    if (product == _products.end()) {
        Report({{.State = TransactionState::Failed,
                 .Product = {.Id = id},
                 .Error = {BillingErrorCode::ProductNotAvailable, "The store has no such product."}}});
        return;
    }
    Purchases unfinished = LoadUnfinished();
    // `try_emplace` leaves an existing entry alone, so buying a product again before it is
    // finished reports the old transaction id and writes nothing. A new purchase reaches the file
    // before it is reported, and so outlasts a restart in between.
    if (unfinished.try_emplace(product->PlatformId, Random::NewGuid()).second) {
        Files::Replace(_unfinishedFile, Json::Write(unfinished));
        _record.Add("Purchased", product->PlatformId);
    }
    Report({Purchased(*product, unfinished.at(product->PlatformId))});
}

void SimulatedBillingKit::FinishTransactions(const BillingTransactions& transactions) {
    Purchases unfinished = LoadUnfinished();
    for (const BillingTransaction& transaction : transactions) {
        // Matched by transaction id: a failed transaction from `BuyProduct` has an empty id and so
        // removes no purchase made here.
        std::erase_if(unfinished, [&](const auto& purchase) { return purchase.second == transaction.Id; });
        _record.Add("Finished", transaction.Product.PlatformId);
    }
    Files::Replace(_unfinishedFile, Json::Write(unfinished));
}

void SimulatedBillingKit::RestorePurchases() {
    // The file is read when the answer is due, not at the request, so a purchase finished in
    // between is left out.
    const auto answer = [this] { RestorePurchasesComplete.Raise(UnfinishedTransactions(), std::nullopt); };
    TimedCall::After(this, ANSWER_SECONDS, answer, TimeKind::Real);
}

std::string SimulatedBillingKit::RegionCode() const {
    return LoadPriceList()->Region;
}

SimulatedBillingKit::Purchases SimulatedBillingKit::LoadUnfinished() const {
    try {
        // A file that does not exist yet reads as no purchases.
        return Json::Read<Purchases>(Files::ReadText(_unfinishedFile).value_or("{}"));
    } catch (const JsonError&) {
        _record.Add("UnreadablePurchases");
        return {};
    }
}

BillingTransactions SimulatedBillingKit::UnfinishedTransactions() const {
    const Purchases unfinished = LoadUnfinished();
    BillingTransactions transactions;
    // A stored purchase whose product the store does not currently sell is passed over but stays
    // in the file, so it turns up again once the product is back.
    for (const BillingProduct& product : _products) {
        if (const auto purchase = unfinished.find(product.PlatformId); purchase != unfinished.end()) {
            transactions.push_back(Purchased(product, purchase->second));
        }
    }
    return transactions;
}

void SimulatedBillingKit::Report(BillingTransactions transactions) {
    const auto answer = [this, transactions = std::move(transactions)] { TransactionStateChange.Raise(transactions); };
    TimedCall::After(this, ANSWER_SECONDS, answer, TimeKind::Real);
}

} // namespace kelmora
