/*
 * Covers rewards from the arithmetic of a bundle to the pictures that fly to the wallet. A bundle
 * changes the record inside the paying call, while the flights only let the display catch up, so
 * the tests compare the record, the wallet text and the start and end events separately. The
 * smaller parts, such as boosters, the reward container and the particle sequence, are tested
 * without the wallet. Many expected numbers depend on how many pictures an amount is divided into.
 */
#include "board/props/step_reward.hpp"
#include "engine/particles/particle_attractor.hpp"
#include "player/rewards/components/reward_container.hpp"
#include "player/rewards/components/reward_particle.hpp"
#include "player/rewards/impl/spawn_context.hpp"
#include "player/rewards/particle_attraction.hpp"
#include "tests/player/player_test.hpp"
#include "ui/widgets/wallet_widget.hpp"

namespace kelmora {

namespace {

using enum CoinBonusType;

TEST(RewardBundleTest, TheStreakBonusIsTakenOnTopOfTheTileBonusAndHalvesGoToEven) {
    struct Case {
        int Base;
        float Tile;
        float Streak;
        int Paid;
        int Counted;
    };
    // A factor of 1 means no bonus. The two totals are not interchangeable: 25 with 1.5 and 1.2 is
    // exactly 45, which CurrentCoins gives, while CoinsWithAllBonuses gives 44.
    for (const Case& test : {Case{5000, 2, 1.2f, 12000, 12000},
                             {25, 1.5f, 1, 37, 37},
                             {25, 1.5f, 1.2f, 44, 45},
                             {1000, 1.125f, 1, 1130, 1130},
                             {-500, 1, 1, -500, -500}}) {
        RewardBundle bundle({.Coins = test.Base});
        // The bonuses are set in the opposite order to the one in which they are applied: the tile
        // bonus goes first and the streak bonus works on its result.
        bundle.SetBonus(StreakBonus, test.Streak);
        bundle.SetBonus(TileBonus, test.Tile);
        bundle.ApplyBonusToCoins(TileBonus);
        bundle.ApplyBonusToCoins(StreakBonus);
        EXPECT_EQ(bundle.CoinsWithAllBonuses(), test.Paid);
        EXPECT_EQ(bundle.CurrentCoins(), test.Counted);
    }
}

TEST(RewardBundleTest, ItListsWhatItGivesInAFixedOrder) {
    using enum RewardType;
    // Keys are read whether they begin with a capital or not, and their order here is mixed on
    // purpose, since the list has an order of its own. A top-up is a plain flag and is listed with
    // the amount 0.
    const auto bundle = Json::Read<std::shared_ptr<RewardBundle>>(
        R"({"backwardTurns":2,"IncreaseMultiplierTo":3,"topUpTickets":true,"increaseMaximumTicketsTo":30,"tickets":4,
            "boosters":[{"DurationInSeconds":5},{"Type":1,"DurationInSeconds":90}],"coins":7})");
    const RewardsList expected{{Coins, 7},       {Tickets, 4},           {InfiniteTickets, 90}, {MaxTicketsUpdated, 30},
                               {TicketTopUp, 0}, {MultiplierUpdated, 3}, {BackwardTurns, 2}};
    EXPECT_EQ(RewardBundleExtension::ToRewardsList(bundle), expected);
    // A loss is not a reward to show, so negative coins give an empty list.
    EXPECT_TRUE(RewardBundleExtension::ToRewardsList(RewardBundle::Create({.Coins = -5})).empty());
}

TEST(SpawnContextTest, AFlightHasABoundedNumberOfPicturesAndNeverCountsPastItsEnd) {
    using enum RewardType;
    // A coin picture is worth up to 250 in the smaller amounts, rounded up to whole pictures:
    // 10000 takes 40 and 12501 takes 51. 20000 would take 80 but gets 50, worth 400 each. Tickets
    // fly singly up to 99 here, while 120 go in pairs.
    for (const auto [type, amount, steps] : {std::tuple{Coins, 130, 1},
                                             {Coins, 10000, 40},
                                             {Coins, 12501, 51},
                                             {Coins, 20000, 50},
                                             {Tickets, 99, 99},
                                             {Tickets, 120, 60}}) {
        const SpawnContext flight(type, amount, 100 + amount, {0, 0}, {0, 1}, 100);
        EXPECT_EQ(flight.Steps, steps);
        // Whatever the rounding per picture, the last one must land exactly on the final value.
        EXPECT_EQ(flight.ValueAfter(steps), 100 + amount);
    }
}

class RewardsTest : public PlayerTest {
protected:
    RewardsTest() {
        InstallProgression();
        InstallRewards();
        Wallet = Place<WalletWidget>("widgets/wallet");
        Wallet->Initialise();
        // The wallet's coin target fills both of the first two places, so tickets have somewhere
        // to fly as well.
        Rewards()->Setup(Wallet->GetCoinTarget(), Wallet->GetCoinTarget(), nullptr, nullptr);
        Rewards()->OnRewardAnimationStarted.Add(&Listener,
                                                [this](RewardType type) { Heard += fmt::format("+{} ", type); });
        Rewards()->OnRewardAnimationEnded.Add(&Listener,
                                              [this](RewardType type) { Heard += fmt::format("-{} ", type); });
    }

    static void Pay(RewardAmounts amounts, bool animate = true) {
        Rewards()->ProcessReward(RewardBundle::Create(std::move(amounts)), animate, animate);
    }
    std::string WalletText() const { return Wallet->GetNode().GetInChildren<Text>()->Value(); }
    // Counts the pictures that exist in the scene at this moment.
    static size_t Flying() { return Scenes::FindAll<RewardParticle>().size(); }

    Ref<WalletWidget> Wallet;
};

TEST_F(PlayerTest, ABoosterIsExtendedOnlyWhileItRunsAndRestartedOnlyAfterwards) {
    // Ends at second 60. The Activate at 59 must not start it afresh, and the extension moves the
    // end to 70, which leaves 11 seconds.
    Booster booster{BoosterType::InfiniteTickets, 60};
    SetClock(START_UNIX_SECONDS);
    booster.Activate();
    SetClock(START_UNIX_SECONDS + 59);
    booster.Activate();
    booster.ExtendExpiration(10);
    EXPECT_EQ(booster.RemainingSeconds(), 11);

    // Second 70 is the end itself and already counts as expired. An extension no longer revives
    // the booster; only Activate does, with the full 60 seconds.
    SetClock(START_UNIX_SECONDS + 70);
    booster.ExtendExpiration(10);
    EXPECT_FALSE(booster.IsActive());
    booster.Activate();
    EXPECT_EQ(booster.RemainingSeconds(), 60);
}

TEST_F(RewardsTest, ABundleChangesTheRecordInsideTheCall) {
    SetStat(StatsType::BackwardTurns, 5);
    Pay({.Coins = -300, .Tickets = 4, .TopUpTickets = true, .IncreaseMaximumTicketsTo = 30, .BackwardTurns = 2}, false);
    Rewards()->ProcessReward(nullptr, true, true);
    EXPECT_EQ(Stat(StatsType::Coins), -300);
    // The order inside the bundle shows here: the maximum rises to 30, the top-up fills to 30, and
    // the 4 tickets go on top, beyond the maximum.
    EXPECT_EQ(Stat(StatsType::Tickets), 34);
    EXPECT_EQ(Stat(StatsType::MaxTickets), 30);
    // Backward turns are replaced by the bundle's number, not added: 5 becomes 2.
    EXPECT_EQ(Stat(StatsType::BackwardTurns), 2);
    EXPECT_EQ(Heard, "");
}

TEST_F(RewardsTest, FlightsFollowOneAnotherAndEachArrivalCounts) {
    SetStat(StatsType::Tickets, 22);
    std::multiset<int> tickets;
    Rewards()->SingleTicketReachedTarget.Add(&Listener, [&](int count, int) { tickets.insert(count); });
    Pay({.Coins = 1000, .Tickets = 2, .TopUpTickets = true});
    EXPECT_EQ(Stat(StatsType::Tickets), 27);
    // All pictures exist as soon as the call returns: 1000 coins make 4, then 2 for the tickets
    // and 3 for the top-up from 22 to 25.
    EXPECT_EQ(Flying(), 4 + 2 + 3);

    RunFor(1);
    EXPECT_EQ(WalletText(), "0");
    RunUntil([&] { return Heard.ends_with("-Coins "); }, 1.2);
    EXPECT_EQ(WalletText(), "1 000");
    EXPECT_TRUE(tickets.empty());

    RunFor(4.5);
    EXPECT_EQ(Heard, "+Coins +Tickets +TicketTopUp -Coins -TicketTopUp -Tickets ");
    // Both ticket flights count from 22: one goes 23, 24 and the other 23, 24, 25. Neither reaches
    // the 27 in the record.
    EXPECT_EQ(tickets, (std::multiset{23, 23, 24, 24, 25}));
    // One pulse for each of the nine pictures that landed.
    EXPECT_EQ(Haptics->Count, 9);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Wallet->GetCoinTarget()->GetNode().LocalScale(), Vec3(1));
}

TEST_F(RewardsTest, AnInterruptedFlightStillEndsAndTheWalletEndsOnTheRecord) {
    Pay({.Coins = 10000, .Tickets = 3});
    RunUntil([&] { return Haptics->Count > 5; });
    Pay({.Coins = 500});
    // The second reward first ends the flights still under way, in their order, and only then
    // starts its own, so each start gets its end.
    EXPECT_EQ(Heard, "+Coins +Tickets -Coins -Tickets +Coins ");
    Pay({.Coins = 7}, false);
    RunFrames();
    // The two pictures belong to the 500 coins. The 7 coins paid without animation neither add a
    // picture nor interrupt the flight.
    EXPECT_EQ(Flying(), 2);
    RunFor(3);
    EXPECT_EQ(Stat(StatsType::Coins), 10507);
    EXPECT_EQ(WalletText(), "10 507");

    Heard.clear();
    Pay({.Coins = 100, .TopUpTickets = true});
    Rewards()->CancelRewardAnimations();
    RunFor(3);
    EXPECT_EQ(Heard, "+Coins +TicketTopUp -Coins -TicketTopUp ");
    EXPECT_EQ(WalletText(), "10 607");
    // 25 and 3 make 28, already above the maximum of 25, so the top-up adds nothing and takes
    // nothing away.
    EXPECT_EQ(Stat(StatsType::Tickets), 28);
}

/// The pictures land in no fixed order, so a count taken from a picture's place in the flight would run back and forth.
TEST_F(RewardsTest, TheWalletOnlyCountsTowardTheRecordAlsoWhenASecondRewardCutsInAndTheTicketsLikewise) {
    SetStat(StatsType::Coins, 5000);
    std::vector<int> shown;
    std::vector<int> tickets;
    Rewards()->SingleTicketReachedTarget.Add(&Listener, [&](int count, int) { tickets.push_back(count); });
    // Reads the wallet once per frame at 60 frames a second and drops the spaces between
    // thousands, so that a single step backwards would be seen.
    const auto watch = [&](double seconds) {
        for (int frame = 0; frame < TruncateToInt(seconds * 60); ++frame) {
            RunFrames();
            std::string digits = WalletText();
            std::erase(digits, ' ');
            shown.push_back(std::stoi(digits));
        }
    };
    Pay({.Coins = 10000, .Tickets = 30});
    watch(1.3);
    Pay({.Coins = 5000});
    watch(3);

    EXPECT_EQ(Stat(StatsType::Coins), 20000);
    EXPECT_EQ(shown.back(), 20000);
    // Pictures of both rewards are worth 250, so multiples of 250 short of the total show that the
    // wallet counts along instead of jumping to the end.
    EXPECT_GT(std::ranges::count_if(shown, [](int value) { return value % 250 == 0 && value != 20000; }), 30);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);

    Pay({.Tickets = 30});
    RunFor(3);
    // The first 30 tickets were cut off before one had landed, so the 30 arrivals all come from
    // this second payment.
    EXPECT_EQ(tickets.size(), 30);
    EXPECT_TRUE(std::ranges::is_sorted(tickets)) << testing::PrintToString(tickets);
}

TEST_F(RewardsTest, AFlightOutlivesItsScreenQuietly) {
    Pay({.Coins = 1000});
    // The target goes while its pictures are in the air. The end must still be reported, but
    // without a pulse for an arrival.
    Wallet->GetNode().Destroy();
    RunFor(3);
    EXPECT_EQ(Heard, "+Coins -Coins ");
    EXPECT_EQ(Haptics->Count, 0);
}

TEST_F(RewardsTest, AnAmountFloatsUpFromTheBoardAndGoes) {
    for (const auto [amount, text] : {std::pair{0, "+0"}, {-500, "-500"}}) {
        Rewards()->SpawnWorldSpaceReward(amount, {1, 0, 2}, true, false);
        RunFor(1.1);
        const Ref<Node> sign = &Scenes::Find<StepReward>()->GetNode();
        // The sign has risen 1.5 above the given point by now.
        EXPECT_EQ(sign->Position(), Vec3(1, 1.5f, 2));
        EXPECT_EQ(sign->GetInChildren<Text>()->Value(), text);
        EXPECT_EQ(sign->Find("Coins")->ActiveSelf(), amount >= 0);
        EXPECT_EQ(sign->Find("Confetti")->ActiveSelf(), amount >= 0);
        RunFor(4);
        // The reference turns false once its node is destroyed.
        EXPECT_FALSE(sign);
    }
}

TEST_F(PlayerTest, AContainerShowsAndClaimsItsItemsOneByOneAndSkipsWhatItCannotShow) {
    using enum RewardType;
    const auto container = Place<RewardContainer>("rewards/container");
    const auto context = std::make_shared<RewardContainerContext>(
        RewardsList{{Coins, 1500}, {MultiplierUpdated, 2}, {InfiniteTickets, 90}, {BackwardTurns, 1}, {TicketTopUp, 0}},
        Axis::Horizontal);
    const auto shown = [&] {
        std::string texts;
        for (const Ref<Text>& text : container->GetNode().GetAllInChildren<Text>()) {
            texts += text->Value() + " ";
        }
        return texts;
    };
    container->SetContext(context);
    context->RequestAppearance.Raise(true);
    // A second request must not disturb the appearance already running, in which the items come
    // one by one.
    context->RequestAppearance.Raise(false);
    RunFor(0.1);
    // Looks at 0.1, 0.3, 0.5 and 0.7 seconds. The multiplier and the backward turns have no
    // display and are passed over without leaving a gap in time.
    for (const char* expected : {"", "1.5K ", "1.5K 1min ", "1.5K 1min MAX "}) {
        EXPECT_EQ(shown(), expected);
        RunFor(0.2);
    }

    context->AllItemsClaimed.Add(&Listener, [this] { Heard += "claimed"; });
    context->RequestClaim.Raise();
    // Claiming twice must still report the end once, and not before the last item is done.
    context->RequestClaim.Raise();
    RunFor(0.75);
    EXPECT_EQ(Heard, "");
    RunFor(0.15);
    EXPECT_EQ(Heard, "claimed");
    container->SetActive(false);
    RunFrames();
    EXPECT_EQ(container->GetNode().ChildCount(), 0);
}

TEST_F(PlayerTest, AttractionsRunOneAfterAnother) {
    ParticleAttractionSequence sequence;
    std::vector<Ref<ParticleAttractor>> attractors;
    std::vector<Ref<ParticleSystem>> systems;
    for (int i = 0; i < 2; ++i) {
        // PlayOnEnable is off so that an emitting system proves that the sequence has started it.
        const Ref<Node> node = Build(R"({"ParticleSystem":{"PlayOnEnable":false,"Sprites":["kit/coin"]}})");
        sequence.AddAttraction(
            std::make_shared<ParticleAttraction>(systems.emplace_back(node->Get<ParticleSystem>()),
                                                 attractors.emplace_back(node->Add<ParticleAttractor>())));
    }
    sequence.OnComplete.Add(&Listener, [this] { Heard += "done"; });
    sequence.StartSequence();
    EXPECT_FALSE(systems[1]->IsEmitting());
    attractors[0]->Attracted.Raise();
    // The repeated signal comes from an attraction that is already finished. It must not count as
    // the end of the second one, which would complete the sequence too early.
    attractors[0]->Attracted.Raise();
    EXPECT_TRUE(systems[1]->IsEmitting());
    EXPECT_EQ(Heard, "");
    attractors[1]->Attracted.Raise();
    EXPECT_EQ(Heard, "done");
}

} // namespace

} // namespace kelmora
