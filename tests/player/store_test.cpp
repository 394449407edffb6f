/*
 * Drives the coin store from the running game: SwitchOn puts an enabled store service in place,
 * Open shows the popup, and the tests press its buttons and compare coins, log and callbacks. The
 * purchase test goes through the billing that the game comes with. The test of answers provides
 * ScriptedKit instead, which sells nothing by itself, so the test raises the transaction events by
 * hand and chooses their order. SwitchOn has to follow Start, and Open has to follow SwitchOn for
 * a popup to appear. The last test needs no store, just the entry point's own node and context.
 */
#include "backend/api/vantoro_api.hpp"
#include "player/store/impl/store_service.hpp"
#include "player/store/store_entry_point.hpp"
#include "tests/player/player_test.hpp"

namespace kelmora {

namespace {

/// Knows every product, lists them backwards, and leaves the answers to the test.
struct ScriptedKit final : IBillingKit {
    // Inserting at the front reverses the list, so Products.back() is the first product that was
    // defined. The completion event is raised before this call returns, so the caller has to be
    // listening by then.
    void InitializeStore(std::vector<BillingProductDefinition> definitions) override {
        for (const auto& definition : definitions) {
            Products.insert(Products.begin(),
                            {definition.Id, definition.PlatformId, {1, "EUR", "1 EUR"}, definition.Payouts});
        }
        InitializeStoreComplete.Raise({Products, {}}, std::nullopt);
    }
    bool CanMakePayments() const override { return CanPay; }
    void BuyProduct(const std::string& id) override { Bought += id + " "; }
    // Reads the coins from the saved record, not from the running game, at the moment of
    // finishing. That shows whether the payment was stored before the transaction was given up.
    void FinishTransactions(const BillingTransactions& transactions) override {
        CoinsSavedAtFinish = RecordAccess::SavedRecord().Value(StatsType::Coins);
        for (const BillingTransaction& transaction : transactions) {
            Finished.insert(fmt::format("{}={}", transaction.Id, transaction.Verification));
        }
    }
    void RestorePurchases() override {}
    std::string RegionCode() const override { return "SE"; }

    std::vector<BillingProduct> Products;
    bool CanPay = true;
    std::string Bought;
    // A multiset, so that a transaction finished twice would appear twice and fail the comparison.
    std::multiset<std::string> Finished;
    int CoinsSavedAtFinish = 0;
};

class StoreTest : public PlayerGameTest {
protected:
    void SwitchOn() {
        Services::Replace<IStoreService>(std::make_shared<StoreService>(true));
        StoreModuleInstaller::Initialise();
        Game().Wait(1.5);
    }

    void Open() {
        Services::Get<IStoreService>()->ShowStorePopup(
            StoreEntryPointType::TopBarButton, [this] { Heard += "shown "; }, [this] { Heard += "hidden "; });
        Game().Wait(1);
    }

    std::string Heard;
};

TEST_F(StoreTest, TheGameShipsWithItSwitchedOff) {
    Start();
    Open();
    EXPECT_EQ(Heard, "");
    EXPECT_TRUE(Game().Look().Popups.empty());
    EXPECT_FALSE(Logged.Has("CurrentStoreProducts"));
}

TEST_F(StoreTest, APurchaseIsPaidOnceAndOneWithoutAnAnswerWaitsForTheNextStart) {
    Start();
    SwitchOn();
    Open();
    EXPECT_TRUE(Game().Look().HasText("4.99\nUSD"));
    Game().TapButton("BuyButton");
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("Purchase successful"); });
    EXPECT_EQ(SavedRecord().Value(StatsType::Coins), 50000);
    Game().TapButton("Awesome");
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("50 000") && sight.HasText("35/25"); });
    EXPECT_TRUE(WasReported(R"("iap_entrypoint":"top_bar_button")"));

    // With the authentication made stale, the purchase fails on screen and pays nothing, yet it is
    // remembered. The first new start pays it, 50000 + 50000 = 100000, and the second start must
    // leave the sum at 100000.
    Services::Get<IVantoroApi>()->SetAuthenticated("stale");
    Game().TapButton("BuyButton");
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("Purchase failed"); });
    EXPECT_EQ(Stat(StatsType::Coins), 50000);
    for (int start = 0; start < 2; ++start) {
        Start();
        SwitchOn();
        EXPECT_EQ(Stat(StatsType::Coins), 100000);
    }
}

TEST_F(StoreTest, EveryAttemptGetsItsAnswer) {
    Start();
    const auto kit = std::make_shared<ScriptedKit>();
    // Provided ahead of SwitchOn, so that the new store service works with this kit from its
    // initialisation on.
    Platform::Provide<IBillingKit>(kit);
    SwitchOn();
    Open();
    Object listener;
    int answers = 0;
    Services::Get<IStoreService>()->PurchaseComplete.Add(&listener, [&] { ++answers; });
    // While payments are impossible, each press is answered at once and nothing reaches
    // BuyProduct.
    kit->CanPay = false;
    Game().TapButton("BuyButton");
    Game().TapButton("Try again");
    EXPECT_EQ(answers, 2);

    kit->CanPay = true;
    Game().TapButton("Try again");
    // This second press comes while the first purchase is still open. Bought holds one entry, so
    // it started no second purchase.
    Game().TapButton("BuyButton");
    EXPECT_EQ(kit->Bought, "day_trip ");

    const BillingProduct& product = kit->Products.back();
    const BillingTransaction good{"good", TransactionState::Purchased, product, "receipt"};
    // An empty receipt is finished as failed, a deferred transaction is logged and left
    // unfinished, and the good one is paid. Restoring the good one again right after must not
    // finish it a second time.
    kit->TransactionStateChange.Raise(
        {{"empty", TransactionState::Purchased, product, ""}, {"later", TransactionState::Deferred, product}, good});
    kit->RestorePurchasesComplete.Raise({good}, std::nullopt);
    Game().Wait(1);
    EXPECT_EQ(kit->Finished, (std::multiset<std::string>{"empty=Failed", "good=Success"}));
    EXPECT_EQ(kit->CoinsSavedAtFinish, 50000);
    EXPECT_TRUE(Logged.Has("Buy product with id:day_trip not finished. State: Deferred"));
    EXPECT_TRUE(Logged.Has("Receipt verification for product with id: day_trip = Failed."));

    Game().TapButton("CloseButton");
    Game().TapButton("CloseButton");
    Game().Wait(1);
    EXPECT_EQ(Heard, "shown hidden ");
}

TEST_F(PlayerTest, AnEntryPointShowsOnlyWithTheStoreAndNamesItself) {
    CoreModuleInstaller::Install();
    const auto entry = Place<StoreEntryPoint>("store/entry_point");
    StoreEntryPointContext context(false, [this](StoreEntryPointType type) { Heard += EnumName(type); });
    context.EntryPointType = StoreEntryPointType::OutOfTicketsToolTip;
    for (const bool isEnabled : {false, true, true}) {
        context.IsStoreFeatureEnabled = isEnabled;
        entry->SetContext(context);
        // Before anything is heard the entry point gets 0.6 s, afterwards 0.1 s. The first tap
        // meets a disabled store, the second is reported, and the third follows so soon that it
        // must not add the name again.
        RunFor(Heard.empty() ? 0.6 : 0.1);
        Tap(SCREEN_CENTER);
    }
    EXPECT_EQ(Heard, "OutOfTicketsToolTip");
}

} // namespace

} // namespace kelmora
