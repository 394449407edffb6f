/*
 * Drives the roll button with taps and board events to check when it lets a roll through. The
 * fixture places the button and writes each reported click into Heard as free or tapped. One
 * string therefore shows both how many clicks came and in what order.
 */
#include "engine/animation/animator.hpp"
#include "frame/events/events.hpp"
#include "tests/ui/screens_test.hpp"
#include "ui/roll_button/ix_button.hpp"

namespace kelmora {

namespace {

class RollButtonTest : public ScreensTest {
protected:
    RollButtonTest() {
        Roll->Clicked.Add([this](bool isFree) { Heard += isFree ? "free " : "tap "; });
    }

    std::string State() const { return Roll->GetNode().Get<Animator>()->CurrentState(); }

    Ref<IXButton> Roll = Place<IXButton>("widgets/roll_button");
};

TEST_F(RollButtonTest, ARollShowsItsNumberAndKeepsTapsOutUntilThePawnStops) {
    Tap(SCREEN_CENTER);
    Roll->OnRollGenerated(7);
    // A second number given while the first is on show is not taken up: at 0.35 s the digits still
    // read 07.
    Roll->OnRollGenerated(10);
    Tap(SCREEN_CENTER);
    RunFor(0.35);
    EXPECT_EQ(TextOf("Tens") + TextOf("Units"), "07");
    EXPECT_EQ(Heard, "tap ");
    RunFor(0.3);
    EXPECT_EQ(State(), "Inactive");

    Events::Board::PlayerStoppedOnTile.Raise(3);
    Tap(SCREEN_CENTER);
    EXPECT_EQ(Heard, "tap tap ");
    RunFor(1.5);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(RollButtonTest, TheLockKeepsTapsOutButNotTheFreeRoll) {
    Events::ToggleInputLock.Raise(true);
    Tap(SCREEN_CENTER);
    Events::Board::HospitalTileLanded.Raise();
    RunFor(0.05);
    // The free roll comes after a short delay, so nothing is heard at 0.05 s and the first one is
    // in by 0.15 s.
    EXPECT_EQ(Heard, "");
    RunFor(0.1);
    Roll->OnRollGenerated(2);
    Events::Board::DistanceTileLanded.Raise();
    RunFor(0.15);
    EXPECT_EQ(Heard, "free free ");
}

TEST_F(RollButtonTest, AHiddenButtonKeepsItsLookAndStillHearsThePawnStop) {
    Roll->OnRollGenerated(4);
    RunFor(0.1);
    Roll->SetActive(false);
    Roll->SetActive(true);
    RunFor(0.1);
    EXPECT_EQ(State(), "Inactive");

    Roll->SetActive(false);
    // The stop arrives while the button is inactive, so its listener has to outlast
    // SetActive(false).
    Events::Board::PlayerStoppedOnTile.Raise(3);
    RunFor(1);
    Roll->SetActive(true);
    Tap(SCREEN_CENTER);
    EXPECT_EQ(Heard, "tap ");
}

} // namespace

} // namespace kelmora
