/*
 * Listeners append their letter or the raised number to one shared string, which so records who
 * was called and in what order. The tests change the subscriptions between raises and during one,
 * destroy what takes part, and throw. Each then compares the whole string.
 */
#include "engine/core/signal.hpp"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

struct Listener : Object {
    Listener(std::string* heard, char name) : Heard(heard), Name(name) {}

    void Hear() { *Heard += Name; }
    void HearNumber(int number) { *Heard += std::to_string(number); }

    std::string* Heard;
    char Name;
};

struct SignalTest : testing::Test {
    std::string Heard;
    Signal<int> Raised;
    Listener A{&Heard, 'a'};
    Listener B{&Heard, 'b'};
};

TEST_F(SignalTest, CallsInOrderAndRemovesTheLatestOfTwoEqualSubscriptions) {
    Raised.Add(&A, &Listener::Hear);
    Raised.Add(&B, &Listener::Hear);
    Raised.Add(&A, &Listener::Hear);
    Raised.Add(&A, &Listener::HearNumber);
    Raised.Raise(1);
    Raised.Remove(&A, &Listener::Hear);
    // B never subscribed this method, so nothing is removed.
    Raised.Remove(&B, &Listener::HearNumber);
    Raised.Raise(2);
    Raised.RemoveAll(&A);
    Raised.Raise(3);
    // The raises add "aba1", then "ab2" without the second a, then "b".
    EXPECT_EQ(Heard, "aba1ab2b");
}

TEST_F(SignalTest, ChangesDuringARaiseCountFromTheNextOne) {
    Raised.Add([this] {
        Raised.Clear();
        Raised.Add(&B, &Listener::Hear);
    });
    Raised.Add(&A, &Listener::Hear);
    Raised.Raise(0);
    Raised.Raise(0);
    EXPECT_EQ(Heard, "ab");
}

TEST_F(SignalTest, AHandlerMayDestroyALaterListenerItsOwnSharedOwnerAndTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    auto shared = std::make_shared<Listener>(&Heard, 's');
    auto later = std::make_unique<Listener>(&Heard, 'x');
    // The raise must keep both this listener and this handler alive until it returns: self is a
    // plain pointer, used after its last outside owner and the signal are gone.
    signal->Add(shared.get(), [&, self = shared.get()] {
        shared.reset();
        later.reset();
        signal.reset();
        self->Hear();
    });
    signal->Add(later.get(), &Listener::Hear);
    signal->Add(&A, &Listener::Hear);
    signal->Raise();
    // The destroyed x is skipped, yet A is still called.
    EXPECT_EQ(Heard, "sa");
}

TEST_F(SignalTest, AnErrorReachesTheRaiserAndSkipsTheRest) {
    Raised.Add([] { throw std::runtime_error("no"); });
    Raised.Add(&A, &Listener::Hear);
    EXPECT_THROW(Raised.Raise(0), std::runtime_error);
    EXPECT_EQ(Heard, "");
}

} // namespace
} // namespace kelmora
