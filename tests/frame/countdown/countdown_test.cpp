/*
 * Gives a countdown various deadlines and checks the label's text and colour and how often zero is
 * reported. Setting a deadline writes the label at once, while reaching zero is noticed on a later
 * tick.
 */
#include "frame/countdown/countdown.hpp"
#include "frame/time/unix_time.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

class CountdownTest : public UiTest {
protected:
    // The members below are initialised before this body runs, in the order of their declaration,
    // so Root must stay ahead of Timer and Label.
    CountdownTest() {
        Timer->OnZero.Add([this] { ++Zeros; });
    }

    Ref<Node> Root = Show(R"({"RectTransform": {}, "Text": {"Value": "-"}, "Countdown": {"_timerText": ".",
        "_alertTextColor": "#FF0000", "_completedTextColor": "#00FF00"}})");
    Ref<Countdown> Timer = Root->Get<Countdown>();
    Ref<Text> Label = Root->Get<Text>();
    int Zeros = 0;
};

TEST_F(CountdownTest, WritesAtOnceAndAlertsInTheLastHourUnlessCompleted) {
    // Four seconds above an hour still read as 01h00m. After 6.1 seconds less than an hour is
    // left, which changes both the text and the colour.
    Timer->SetContext(std::make_shared<CountdownContext>(UnixTime::Seconds() + 3604));
    EXPECT_EQ(Label->Value(), "01h00m");
    EXPECT_EQ(Label->GetColor(), Color::White());
    RunFor(6.1);
    EXPECT_EQ(Label->Value(), "00h59m");
    EXPECT_EQ(Label->GetColor(), Color::FromRgb(0xFF0000));

    Timer->SetContext(std::make_shared<CountdownContext>(UnixTime::MinutesInSecondsFromNow(5), true));
    RunFor(5);
    EXPECT_EQ(Label->GetColor(), Color::FromRgb(0x00FF00));
}

TEST_F(CountdownTest, ReachesZeroOnceForEachDeadlineAndOnlyWhileTicking) {
    Timer->SetContext(std::make_shared<CountdownContext>());
    RunFor(7);
    EXPECT_EQ(Label->Value(), "-");
    // The deadline has already passed, but zero is reported by a tick and not by this call.
    Timer->SetContext(std::make_shared<CountdownContext>(UnixTime::Seconds() - 1));
    EXPECT_EQ(Zeros, 0);
    RunFor(5);
    EXPECT_EQ(Zeros, 1);
    Zeros = 0;
    for (const int expected : {1, 2}) {
        Timer->SetTimeTo5Seconds();
        RunFor(30);
        EXPECT_EQ(Zeros, expected);
    }
}

TEST_F(CountdownTest, RestsWhileHiddenAndIsUpToDateWhenShown) {
    Timer->SetTimeTo24Hours();
    Root->SetActive(false);
    RunFor(7);
    EXPECT_EQ(Label->Value(), "1 day");
    Root->SetActive(true);
    // No frame has run since the activation, so showing the node has to refresh the text by
    // itself.
    EXPECT_EQ(Label->Value(), "23h59m");
}

} // namespace
} // namespace kelmora
