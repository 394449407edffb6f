/*
 * Steps animators, clip players, idle waves and spline followers frame by frame, 60 frames to a
 * second, and compares positions, scales and events with values known in advance. The animator
 * tests share one small scene whose listeners write entered states with a plus, left states with a
 * minus and events by name into Notes, so that their order can be checked. Faulty content has to
 * be refused while it is built.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/spline_follower.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/near.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Machine->StateEntered.Add([this](const std::string& state) { Notes.push_back("+" + state); });
        Machine->StateExited.Add([this](const std::string& state) { Notes.push_back("-" + state); });
        Machine->EventFired.Add([this](const std::string& name) { Notes.push_back(name); });
    }

    // Built inactive, so no state is entered before the constructor has attached its listeners.
    // Root comes first because the two references below are initialised from it.
    Ref<Node> Root = Build(R"({"active": false, "Animator": {
        "States": {
            "Idle": {},
            "Jump": {"Events": [{"Time": 0.5, "Name": "land"}], "Tracks": {
                "Body": {"Offset": [[0, 0], [0.5, [0, 2, 0]]], "Active": [[0, true], [0.4, false]]}}},
            "Held": {"Tracks": {"Body": {"Scale": 3, "Color": "#000000"}}}},
        "Transitions": [
            {"From": "Idle", "To": "Jump", "Trigger": "Jump"},
            {"From": "Jump", "To": "Idle"},
            {"To": "Held", "If": "Held", "Fade": 0.5},
            {"From": "Held", "To": "Idle", "Unless": "Held"}]},
        "children": [{"name": "Body", "position": [5, 1, 0], "Image": {}}]})");
    Ref<Animator> Machine = Root->Get<Animator>();
    Ref<Node> Body = Root->Find("Body");
    std::vector<std::string> Notes;
};

TEST_F(AnimatorTest, ATriggerIsAFlagThatWaitsForItsTransition) {
    Machine->SetTrigger("Jump");
    Machine->SetTrigger("Jump");
    Root->SetActive(true);
    RunFrames(16);
    EXPECT_EQ(Machine->CurrentClip().Name, "Jump");
    EXPECT_EQ(Machine->CurrentClip().Length, 0.5f);
    // The first frame starts the clip and 15 more make 0.25 s, half of the way to [0, 2, 0]. Added
    // to the body's own height 1 that gives 2.
    EXPECT_THAT(Body->LocalPosition(), IsNear(Vec3(5, 2, 0)));
    RunFrames(12);
    EXPECT_FALSE(Body->ActiveSelf());
    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre("+Idle", "-Idle", "+Jump", "land", "-Jump", "+Idle"));
    EXPECT_THAT(Body->LocalPosition(), IsNear(Vec3(5, 1, 0)));
    EXPECT_TRUE(Body->ActiveSelf());
}

TEST_F(AnimatorTest, FadesFreezesWhenDisabledAndResetsWhenDeactivated) {
    Root->SetActive(true);
    Machine->SetBool("Held", true);
    RunFrames(16);
    // 15 frames into a fade of 0.5 s is half: weight 0.5, white to black at 0.5, scale 1 to 3 at
    // 2.
    EXPECT_NEAR(Machine->CurrentClip().Weight, 0.5f, 1e-3);
    EXPECT_NEAR(Body->Get<Image>()->GetColor().R, 0.5f, 1e-3);
    Machine->SetEnabled(false);
    RunFor(1);
    EXPECT_THAT(Body->LocalScale(), IsNear(Vec3(2)));
    Machine->SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(Body->LocalScale(), Vec3(3));

    Root->SetActive(false);
    EXPECT_EQ(Body->LocalScale(), Vec3(1));
    Root->SetActive(true);
    RunFrames(2);
    // Deactivating starts the machine over without noting that Held was left, and clears the flag,
    // or Held would be entered again.
    EXPECT_THAT(Notes, ElementsAre("+Idle", "-Idle", "+Held", "+Idle"));
}

TEST_F(AnimatorTest, AStateThatStandsStillLeavesOtherWritersAlone) {
    Root->SetActive(true);
    Body->SetLocalScale(7);
    RunFrames(3);
    EXPECT_EQ(Body->LocalScale(), Vec3(7));
}

TEST_F(AnimatorTest, FaultyContentIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Transitions": [{"To": "Nowhere"}]})", "Nowhere"},
        {R"({"States": {"A": {"Tracks": {"Ghost": {"Scale": 1}}}}})", "Ghost"},
        {R"({"States": {"A": {"Tracks": {".": {"Alpha": 1}}}}})", "has no Graphic"},
        {R"({"States": {"A": {"Tracks": {".": {"Scale": [[1, 1], [0, 2]]}}}}})", "order"},
    };
    for (const auto& [fields, complaint] : cases) {
        EXPECT_THAT([&] { Build("{\"Animator\": " + fields + "}"); }, ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
}

using MotionTest = EngineTest;

TEST_F(MotionTest, AClipPlayerStartsWhenEnabledAndRepeatsItsEventsWithItsLoop) {
    const Ref<Node> node = Build(R"({"ClipPlayer": {"enabled": false, "Clip": {"Loop": true,
        "Events": [{"Time": 0, "Name": "beat"}], "Tracks": {".": {"Position": [[0, 0], [1, [4, 0, 0]]]}}}}})");
    int beats = 0;
    node->Get<ClipPlayer>()->EventFired.Add([&] { ++beats; });
    RunFrames(10);
    node->Get<ClipPlayer>()->SetEnabled(true);
    RunFrames(135);
    // 135 frames are 2.25 s, a quarter into the third round: 4 * 0.25 = 1. The beat at time 0 has
    // fired at 0, 1 and 2 s.
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(beats, 3);
}

TEST_F(MotionTest, IdleWavesRideOnWhatOthersSet) {
    const Ref<Node> node =
        Build(R"({"Bob": {"Offset": [0, 2, 0], "Period": 1}, "Pulse": {"Amount": 0.5, "Period": 1}})");
    RunFrames(7);
    node->SetLocalPosition({10, 10, 0});
    node->SetLocalScale(2);
    RunFrames(68);
    // 75 frames are 1.25 periods, the top of the wave. The offset is added, 10 + 2 = 12, and the
    // pulse multiplies, 2 * 1.5 = 3, both over the values set in between.
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(10, 12, 0)));
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(3)));
    node->SetActive(false);
    EXPECT_EQ(node->LocalPosition(), Vec3(10, 10, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(MotionTest, AFollowerCirclesAClosedSplineFromItsOffset) {
    const Ref<Node> track = Build(R"({"position": [0, 5, 0],
        "SplineContainer": {"Knots": [[1, 0, 0], [0, 0, 1], [-1, 0, 0], [0, 0, -1]]},
        "children": [{"SplineFollower": {"Container": "..", "Duration": 2, "StartOffset": 0.75}}]})");
    RunFrames(60);
    // 0.75 plus half a round is 1.25, which wraps to 0.25: the second of four knots, [0, 0, 1],
    // raised by the parent's 5.
    EXPECT_THAT(track->Child(0)->Position(), IsNear(Vec3(0, 5, 1)));
    EXPECT_LT(track->Child(0)->Forward().x, -0.99f);

    const Spline& spline = track->Get<SplineContainer>()->GetSpline();
    // Halfway between knots 1 and 2, counted from 0: 1.5 / 4 = 0.375. The next check lies in the
    // closing piece, from the last knot back to the first.
    EXPECT_NEAR(spline.NearestFraction({-3, 1, 3}), 0.375f, 0.005f);
    EXPECT_NEAR(spline.NearestFraction(spline.PositionAt(0.98f)), 0.98f, 0.005f);
}

} // namespace
} // namespace kelmora
