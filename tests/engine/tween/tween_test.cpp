/*
 * Checks tweens and sequences by stepping frames and reading a node's transform and a list of
 * notes left by callbacks. Most tests slide one node along x at an even pace, so its position
 * tells how far the tween has come, with 60 frames to a second. Tweens act on one node while a
 * second often owns them, which keeps the end of a target apart from the end of an owner. Tweens
 * started in a test first advance in the next update, so checks made before a frame see just what
 * was written at once.
 */
#include "engine/core/random.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/near.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
protected:
    // Makes a callback that writes to the fixture's list when it is run, not now. The text is
    // copied, but the fixture must still exist then.
    Tween::Callback Note(std::string text) {
        return [this, text] { Notes.push_back(text); };
    }
    Tween SlideTo(float x, float seconds = 1) { return Tween::LocalMoveX(Box, x, seconds).Eased(Ease::Linear); }
    float X() const { return Box->LocalPosition().x; }

    Ref<Node> Box = Node::Create("Box");
    Ref<Node> Owner = Node::Create("Owner");
    std::vector<std::string> Notes;
};

TEST(EaseTest, MatchesTheStandardFunctions) {
    // The unset ease behaves as a quadratic ease out: at 0.5 it gives 1 - 0.5 * 0.5 = 0.75.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Unset, 0.5f, 0.75f},      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutSine, 0.5f, 0.70711f}, {Ease::OutCirc, 0.5f, 0.86603f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBack, 0.5f, 1.08770f}, {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},  {Ease::OutBounce, 0.95f, 0.98453f},  {Ease::Step, 0.99f, 0},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
    }
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.5f, 1, 0.3f), 1.015625f, 1e-4);
    EXPECT_NEAR(Eased(Ease::OutElastic, 1e-5f, 2, 0.75f), 0, 1e-3);
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstPlaysAndEasesOutQuad) {
    const Tween tween = Tween::LocalMoveX(Box, 20, 1).Delayed(0.5f);
    RunFrames(15);
    // Moved during the delay of 30 frames, so 10 and not 0 becomes the start. Half a second into
    // the tween it stands at 10 + 10 * 0.75 = 17.5, with y left alone.
    Box->SetLocalPosition({10, 3, 0});
    RunFrames(45);
    EXPECT_THAT(Box->LocalPosition(), IsNear(Vec3(17.5f, 3, 0)));
    RunFrames(30);
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(tween.IsAlive());
    // Calls on the handle of a finished tween do nothing, and they can still be chained.
    tween.Restart().OnComplete(Note("dead")).CompleteAndKill();
    EXPECT_THAT(Notes, IsEmpty());
}

TEST_F(TweenTest, FromValuesAreWrittenAtOnce) {
    Tween::Scale(Box, 2.0f, 0.5f).From(0.0f).Delayed(1);
    // The given value becomes the start and the current one the end: the box jumps to -5 and
    // slides back to 0.
    SlideTo(-5).Relative().From();
    EXPECT_EQ(Box->LocalScale(), Vec3(0));
    EXPECT_EQ(X(), -5);
    RunFor(2);
    EXPECT_EQ(Box->LocalScale(), Vec3(2));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, NoLengthMeansTheNextUpdateAndTheLastIntegerIsExact) {
    int shown = 0;
    // A float cannot hold 999,999,999 and would round it to 1,000,000,000, so the last value must
    // not pass through one.
    Tween::Value(Owner.Life(), 5, 999'999'999, 0, [&](int value) { shown = value; }).OnComplete([&] {
        Tween::Call(Owner.Life(), 0, Note("chained"));
    });
    EXPECT_EQ(shown, 0);
    RunFrames();
    EXPECT_EQ(shown, 999'999'999);
    // A tween started from a callback waits for the next update, even with no length.
    EXPECT_THAT(Notes, IsEmpty());
    RunFrames();
    EXPECT_THAT(Notes, ElementsAre("chained"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tween::Call({}, 0, Note("scaled"));
    Tween::Call({}, 0.1f, Note("unscaled")).Unscaled();
    RunFrames(30);
    EXPECT_THAT(Notes, ElementsAre("unscaled"));
}

TEST_F(TweenTest, TheOneStartedLaterWritesLast) {
    const Tween first = SlideTo(10).From(0.0f);
    SlideTo(-10).From(0.0f);
    RunFrames(6);
    EXPECT_LT(X(), 0);
    // Restarting moves the first tween behind the second in writing order, so its positive value
    // now wins.
    first.Restart();
    RunFrames();
    EXPECT_GT(X(), 0);
}

TEST_F(TweenTest, Loops) {
    // After 75 frames the second loop is a quarter through: 1 when it starts over, 4 - 1 = 3 when
    // it turns back, and 4 + 1 = 5 when it adds up.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        Notes.clear();
        SlideTo(4).From(0.0f).Loops(2, type).OnLoop(Note("loop")).OnComplete(Note("done"));
        RunFrames(75);
        EXPECT_NEAR(X(), inSecondLoop, 1e-3);
        RunFrames(45);
        EXPECT_EQ(X(), atEnd);
        // The loop callback also runs at the end of the last loop, before the completion.
        EXPECT_THAT(Notes, ElementsAre("loop", "loop", "done"));
    }
}

TEST_F(TweenTest, ACompletionIsReplacedKillHooksAddUpAndErrorsStopNothing) {
    SlideTo(1, 0.1f)
        .OnStart([] { throw std::runtime_error("bad start"); })
        .OnComplete(Note("old"))
        .OnComplete(Note("new"))
        .OnKill(Note("first"))
        .OnKill(Note("second"));
    RunFor(0.2);
    EXPECT_THAT(Notes, ElementsAre("new", "first", "second"));
    EXPECT_THAT(Logged.TakeUnhandled(), ElementsAre(testing::HasSubstr("bad start")));
}

TEST_F(TweenTest, ItsOwnCallbacksMayKillOrRestartIt) {
    Tween killed = SlideTo(1, 0);
    // The handle is emptied before the kill, from within the tween's own update. The completion
    // due in that same update must then not run.
    killed.OnUpdate([&] { std::exchange(killed, {}).Kill(); }).OnComplete(Note("never"));
    int runs = 0;
    const Tween repeated = Tween::Delay({}, 0);
    // Restarts itself twice and completes itself on the third run. That completion, asked for
    // inside the callback, must not call the callback again.
    repeated.OnComplete([&] { ++runs < 3 ? void(repeated.Restart()) : repeated.CompleteAndKill(); });
    RunFrames(10);
    EXPECT_THAT(Notes, IsEmpty());
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, EndsWithItsTargetAndAnAwaitResumes) {
    // With neither owner nor other hold, this tween ends with its target and runs no callbacks,
    // yet whoever awaits it resumes normally.
    const Task<> unowned = SlideTo(1).OnComplete(Note("done")).OnKill(Note("unowned")).Finished();
    SlideTo(1).OwnedBy(Owner.Life()).OnKill(Note("owned"));
    // The sequence belongs to the other node, so it outlives the box: the step loses its target
    // and its completion, but the sequence still reaches its last callback.
    Sequence(Owner.Life()).Append(SlideTo(1, 0.5f).OnComplete(Note("part"))).AppendCallback(Note("rest"));
    RunFrames(5);
    Box->Destroy();
    RunFrames(2);
    EXPECT_EQ(unowned.Status(), TaskStatus::Succeeded);
    RunFor(1);
    EXPECT_THAT(Notes, ElementsAre("owned", "rest"));
    EXPECT_THROW(SlideTo(1), MissingObjectError);
}

TEST_F(TweenTest, KillByTargetSparesOtherNodesAndSequences) {
    const Ref<RectTransform> rect = Box->Add<RectTransform>();
    const Tween size = Tween::SizeDelta(rect, {10, 10}, 1);
    const Tween other = Tween::Scale(Owner, 2.0f, 1);
    const Tween sequence = Sequence(Box.Life()).Append(SlideTo(1));
    // The size tween counts as on the box because its target is a component of that node. The
    // sequence is spared although a step inside it moves the box.
    Tween::CompleteAndKillOn(Box);
    EXPECT_EQ(rect->Size(), Vec2(10));
    EXPECT_FALSE(size);
    EXPECT_TRUE(other && sequence);
    Tween::KillOwnedBy(Box.Life());
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, StepsStartWhereTheLastEndedAndALongFrameSkipsNone) {
    const Sequence walk(Owner.Life());
    for (const int tile : {1, 2, 3}) {
        // The second pair of parentheses runs the note at once, so that the position is read when
        // the step completes.
        walk.Append(SlideTo(tile, 0.01f).OnStart(Note("hop")).OnComplete([this] { Note(fmt::format("{}", X()))(); }));
    }
    walk.OnComplete(Note("stop"));
    RunFrames();
    // One frame is 1/60 second and a step 0.01, so the frame ends two thirds into the second step:
    // 1 + 2/3 = 5/3.
    EXPECT_NEAR(X(), 5.0f / 3, 1e-3);
    RunFrames();
    // The second frame passes 0.03 seconds, so it finishes the remaining steps with their
    // callbacks in order.
    EXPECT_THAT(Notes, ElementsAre("hop", "1", "hop", "2", "hop", "3", "stop"));
}

TEST_F(TweenTest, PlacesItsSteps) {
    const auto wait = [](float seconds) { return Tween::Delay({}, seconds); };
    const auto start = [] { return Sequence(Lifetime()); };
    // A joined step starts with the one before it: the pair ends at 3, and the last step adds 1.
    EXPECT_EQ(start().Append(wait(1)).Join(wait(3)).Append(wait(1)).Duration(), 4);
    // Joins at the callback's place, 1 second in, and so ends at 3.
    EXPECT_EQ(start().Append(wait(1)).AppendCallback({}).Join(wait(2)).Duration(), 3);
    EXPECT_EQ(start().Append(wait(1)).AppendInterval(1).Join(wait(2)).Duration(), 3);
    // A negative interval pulls the next step forward, so 2 seconds end at 1.5.
    EXPECT_EQ(start().AppendInterval(-0.5f).Append(wait(2)).Duration(), 1.5f);
    // The inserted step lasts 1 + 2 * 1 = 3 from second 2 on. An empty sequence and an empty tween
    // add no time.
    EXPECT_EQ(start().Insert(2, wait(1).Delayed(1).Loops(2)).Append(start()).Append({}).Duration(), 5);
}

TEST_F(TweenTest, APlayingSequenceTakesNoAdditions) {
    const Sequence sequence = Sequence(Owner.Life()).AppendInterval(0.5f);
    RunFrames();
    // Refused additions must not play on their own either, so the box stays at 0 below.
    sequence.Append(SlideTo(5)).AppendCallback(Note("late")).AppendInterval(1);
    EXPECT_EQ(sequence.Duration(), 0.5f);
    RunFor(2);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Notes, IsEmpty());
}

TEST_F(TweenTest, AKeptSequencePlaysBackwardsRewindsAndRestarts) {
    const Tween slide = Sequence(Owner.Life())
                            .AppendCallback(Note("flip"))
                            .Append(SlideTo(1, 0.1f))
                            .Append(SlideTo(5, 0.1f))
                            .OnRewind(Note("rewound"))
                            .KeepAlive()
                            .Pause();
    RunFor(0.5);
    EXPECT_EQ(X(), 0);
    Await(slide.Play().Finished());
    EXPECT_EQ(X(), 5);
    Await(slide.PlayBackwards().Finished());
    EXPECT_EQ(X(), 0);
    // The callback runs in both directions, and the rewind hook follows once the start is reached
    // again.
    EXPECT_THAT(Notes, ElementsAre("flip", "flip", "rewound"));

    Notes.clear();
    slide.Restart();
    // At 0.15 seconds the second slide, from 1 to 5, is half done.
    RunFrames(9);
    EXPECT_NEAR(X(), 3, 1e-3);
    // Jumps to the start without running the callback there, and stays there without playing on.
    slide.Rewind();
    RunFor(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Notes, ElementsAre("flip", "rewound"));
}

TEST_F(TweenTest, SequencesLoopAndEaseAsAWhole) {
    const auto make = [&] { return Sequence(Owner.Life()).AppendCallback(Note("step")).Append(SlideTo(4).From(0.0f)); };
    const Tween yoyo = make().Loops(Tween::ENDLESS, LoopType::Yoyo);
    RunFrames(60 * 3 + 15);
    // At 3.25 seconds the fourth loop runs backwards, a quarter through: 4 * 0.75 = 3.
    EXPECT_NEAR(X(), 3, 1e-3);
    // One run at the start and one around the turn at 2 seconds, not one for each side of that
    // turn.
    EXPECT_EQ(Notes.size(), 2);
    yoyo.CompleteAndKill();

    // The curve's length of 2 is fitted to each loop of one second. After 90 frames the second
    // loop is half through, which the ease turns into a quarter, so x is 1.
    make().Loops(3).Eased(AnimationCurve{{{0, 0}, {2, 1, Ease::InQuad}}});
    RunFrames(90);
    EXPECT_NEAR(X(), 1, 1e-3);
    RunFor(2);
    EXPECT_EQ(Notes.size(), 5);
}

TEST_F(TweenTest, ANestedSequenceCanBeCutShort) {
    const Sequence inner = Sequence(Owner.Life()).Append(SlideTo(4)).AppendCallback(Note("skipped"));
    Sequence(Owner.Life()).Append(inner.OnComplete(Note("inner"))).AppendCallback(Note("outer"));
    RunFrames(5);
    // Takes the slide to its end and completes the inner sequence, but leaves out its callback.
    // The outer one has not moved on five frames later; its own callback follows within the next
    // second.
    inner.CompleteAndKill();
    RunFrames(5);
    EXPECT_EQ(X(), 4);
    EXPECT_THAT(Notes, ElementsAre("inner"));
    RunFor(1);
    EXPECT_THAT(Notes, ElementsAre("inner", "outer"));
}

TEST_F(TweenTest, AStepMayKillItsSequence) {
    const Sequence sequence(Owner.Life());
    // Killing from the first step also stops the callback due at the same moment, as well as the
    // completion.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("step")).OnComplete(Note("done"));
    sequence.OnKill(Note("killed"));
    RunFrames(2);
    EXPECT_THAT(Notes, ElementsAre("killed"));
}

TEST_F(TweenTest, Turns) {
    // Each row holds the mode, the start, the given angles and the rotation a quarter of the way.
    // The shortest way from 10 to 330 is -40, so a quarter of it ends at 0.
    const std::tuple<Turn, Vec3, Vec3, Vec3> cases[] = {
        {Turn::Shortest, {0, 0, 10}, {0, 0, 330}, {0, 0, 0}},     {Turn::Shortest, {0, 0, 0}, {0, 180, 0}, {0, 45, 0}},
        {Turn::Beyond360, {0, 0, 0}, {0, 0, 720}, {0, 0, 180}},   {Turn::Beyond360, {120, 0, 0}, {0, 0, 0}, {90, 0, 0}},
        {Turn::LocalAdd, {0, 90, 0}, {0, 0, -360}, {0, 90, -90}},
    };
    for (const auto& [turn, start, given, afterAQuarter] : cases) {
        Box->SetLocalEuler(start);
        Tween::LocalRotate(Box, given, 1, turn).Eased(Ease::Linear).GoTo(0.25f).Kill();
        // Compares two axes instead of angles, since different Euler angles can stand for the same
        // rotation.
        EXPECT_THAT(Box->Right(), IsNear(FromEuler(afterAQuarter) * AXIS_RIGHT));
        EXPECT_THAT(Box->Up(), IsNear(FromEuler(afterAQuarter) * AXIS_UP));
    }
}

TEST_F(TweenTest, SwingsAndJumpsComeHomeWithoutTouchingTheGamesChance) {
    // Draws a number and seeds again. The same number must come up after the shake, which shows
    // that the shake took nothing from this generator.
    Random::Seed(3);
    const float draw = Random::Value();
    Random::Seed(3);
    Tween::PunchScale(Box, Vec3(0.5f), 0.3f, {.Vibrato = 0});
    Tween::ShakePosition(Box, Vec3(1), 0.3f);
    Tween::Jump(Owner, {2, 0, 0}, 0.5f, 1, 0.2f);
    RunFrames(6);
    EXPECT_THAT(Box->LocalScale(), IsNear(Vec3(1.5f)));
    EXPECT_NE(Box->LocalPosition(), Vec3(0));
    EXPECT_THAT(Owner->Position(), IsNear(Vec3(1, 0.5f, 0)));
    // The exact comparisons below demand that no remainder of a swing is left.
    RunFor(0.3);
    EXPECT_EQ(Box->LocalScale(), Vec3(1));
    EXPECT_EQ(Box->LocalPosition(), Vec3(0));
    EXPECT_EQ(Random::Value(), draw);
}

TEST_F(TweenTest, APathKeepsAnEvenPaceAndFacesAhead) {
    const PathOptions flat{.Shape = SplineShape::Linear, .Facing = PathFacing::Flat};
    Tween::LocalPath(Box, {{1, 0, 0}, {1, 3, 0}}, 1, flat).Eased(Ease::Linear);
    Tween::Path(Owner, {{0, 0, 0}, {2, 0, 2}, {4, 0, 0}}, 1, {.Facing = PathFacing::Forward}).Eased(Ease::Linear);
    RunFrames(30);
    // The path is 1 + 3 = 4 long, so half the time covers 2 and ends at (1, 1, 0). Equal time for
    // each leg would stop at the corner instead.
    EXPECT_THAT(Box->Position(), IsNear(Vec3(1, 1, 0)));
    EXPECT_THAT(Owner->Position(), IsNear(Vec3(2, 0, 2)));
    // At the top of the curve the path runs along x, and the node faces that way.
    EXPECT_GT(Owner->Forward().x, 0.95f);
    RunFrames(30);
    EXPECT_EQ(Owner->Position(), Vec3(4, 0, 0));
    // Flat facing turns the node's right side along the path, which ends going up.
    EXPECT_THAT(Box->Right(), IsNear(AXIS_UP));
}

} // namespace
} // namespace kelmora
