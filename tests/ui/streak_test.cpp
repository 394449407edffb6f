/*
 * Plays the streak part of a result screen for several changes of the streak and checks the state
 * it ends in, its length and its clean-up. Play gives the controller a fresh context and wraps its
 * sequence in an outer one. A test then awaits, cuts short or only measures that sequence.
 * ResetAfterStreakSequence follows each one that was run, before the next Play.
 */
#include "tests/ui/screens_test.hpp"
#include "ui/streak/streak_sequence_controller.hpp"

namespace kelmora {

namespace {

class StreakTest : public ScreensTest {
protected:
    /// Nests it as a result screen does.
    Sequence Play(int previous, int current) {
        Streak->SetActive(false);
        Streak->SetActive(true);
        Streak->SetContext(std::make_shared<StreakSequenceContext>(5000, 6500, current > 0, current, previous,
                                                                   [this] { Heard += "impact "; }));
        // The outer sequence belongs to Listener, so the controller's part is played as a child
        // and not by itself.
        return Sequence(&Listener).Append(Streak->CreateStreakSequence());
    }

    /// "vvx..": ticked, crossed and hidden.
    static std::string Slots() {
        std::string slots;
        for (const Ref<Node>& slot : Find("Slots")->Children()) {
            const bool isCross = slot->Get<Image>()->GetSprite()->Name() == "streak_cross";
            // Being hidden is tested first, so a hidden slot reads as a dot whichever sprite it
            // holds.
            slots += !slot->ActiveSelf() ? '.' : isCross ? 'x' : 'v';
        }
        return slots;
    }

    Ref<StreakSequenceController> Streak = Place<StreakSequenceController>("widgets/streak_reward");
};

TEST_F(StreakTest, EachChangeOfTheStreakHasItsSlotsBarBonusAndLength) {
    struct Case {
        int Previous, Current;
        std::string Slots, Bonus;
        float Bar, Seconds;
    };
    // A lost streak keeps its ticks and puts the cross in the next slot: 3 to 0 gives three ticks
    // and a cross in the fourth. After a streak of 5 there is no sixth slot, so the cross takes
    // the fifth and four ticks remain.
    const Case cases[] = {
        {1, 2, "vv...", "20", 0.4674f, 3.85f},
        {5, 5, "vvvvv", "50", 1, 4.35f},
        {3, 0, "vvvx.", "0", 0, 2.8f},
        {5, 0, "vvvvx", "0", 0, 2.8f},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", expected.Previous, expected.Current));
        Heard.clear();
        const Sequence sequence = Play(expected.Previous, expected.Current);
        EXPECT_NEAR(sequence.Duration(), expected.Seconds, 1e-3f);
        Await(sequence.Finished());
        EXPECT_EQ(Slots(), expected.Slots);
        EXPECT_EQ(TextOf("Front"), expected.Bonus);
        EXPECT_NEAR(Find("Bar")->Get<Slider>()->Value(), expected.Bar, 1e-3f);
        EXPECT_EQ(Heard, expected.Current > 0 ? "impact " : "");
        EXPECT_EQ(TextOf("Amount"), "6500");
        Streak->ResetAfterStreakSequence();
    }
    // Going from 0 to 1, or losing a streak of 1, has nothing to play: the sequence is still
    // returned, but with a length of 0.
    EXPECT_EQ(Play(0, 1).Duration(), 0);
    EXPECT_EQ(Play(1, 0).Duration(), 0);
}

TEST_F(StreakTest, CutShortEitherWayItLeavesTheRewardAsItWas) {
    const Ref<Text> amount = Find("Amount")->Get<Text>();
    const float size = amount->FontSize();
    // The reset has to restore the enlarged amount both when the sequence was killed before it and
    // when it is still running.
    for (const bool killsFirst : {false, true}) {
        const Sequence sequence = Play(2, 3);
        RunFor(1.3);
        EXPECT_GT(amount->FontSize(), size);
        if (killsFirst) {
            sequence.Kill();
        }
        Streak->ResetAfterStreakSequence();
        EXPECT_EQ(amount->FontSize(), size);
        EXPECT_EQ(Find("Reward")->LocalScale().x, 1);
    }
    // No context was set since the last reset, and the controller refuses to build a sequence from
    // the old one.
    EXPECT_THROW(Streak->CreateStreakSequence(), std::logic_error);
}

} // namespace

} // namespace kelmora
