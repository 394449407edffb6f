/*
 * Checks the motion helpers: a tween that flies an item to a target, curve and vector helpers, and
 * the world placement of rectangles. The flight is sampled at several moments because its stages
 * overlap, while the other helpers are checked by their return values.
 */
#include "engine/ui/canvas_group.hpp"
#include "frame/motion/curve_extensions.hpp"
#include "frame/motion/move_tweens.hpp"
#include "frame/motion/ui_rect_extensions.hpp"
#include "frame/motion/value_extensions.hpp"
#include "tests/support/near.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

using MotionHelpersTest = UiTest;

TEST_F(MotionHelpersTest, AnItemFliesIntoItsTargetAndVanishesThere) {
    // The item starts at scale 0, so the check below shows that the tween sets the scale to 1 at
    // once, before a frame has run.
    const Ref<Node> item = Show(R"({"RectTransform": {}, "children": [{"scale": 0, "RectTransform": {}}]})")->Child(0);
    const Vec3 target(300, 700, 0);
    const Tween flight = MoveTweens::MoveToTargetWithJumpPunchAndFade(item, target, 1);
    EXPECT_EQ(item->LocalScale(), Vec3(1));
    RunFor(0.5);
    EXPECT_LT(item->LocalPosition().x, 0);
    RunFor(0.4);
    EXPECT_THAT(item->Position(), IsNear(target));
    // By 0.9 s the item is on the target and swollen by the punch.
    EXPECT_GT(item->LocalScale().x, 1.2f);
    Await(flight.Finished());
    EXPECT_EQ(item->Get<CanvasGroup>()->Alpha(), 0);
}

TEST_F(MotionHelpersTest, CurvesHoldTheirLastKeyAndZeroIsStrict) {
    const auto curve = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_EQ(CurveExtensions::EvaluateWithinDuration(curve, 99), 10);
    // The curve climbs from 2 to 10 over 4 s, so at 1 s it is at 4, which is 2 above its first
    // key. An empty curve gives 0.
    EXPECT_EQ(CurveExtensions::EvaluateRelativeWithinDuration(curve, 1), 2);
    EXPECT_EQ(CurveExtensions::EvaluateRelativeWithinDuration({}, 1), 0);
    // A length equal to the tolerance does not count as zero.
    EXPECT_FALSE(VectorExtensions::IsZero({0.001f, 0, 0}, 0.001f));
    EXPECT_TRUE(VectorExtensions::IsZero({0, -0.0009f, 0}, 0.001f));
}

TEST_F(MotionHelpersTest, ARectanglesPlaceAndBoxInTheWorld) {
    const Ref<Camera> camera = Build(R"({"position": [0, 0, -10], "Camera": {}})")->Get<Camera>();
    const Ref<Node> node =
        Build(R"({"position": [1, 2, 5], "rotation": [0, 0, 90], "RectTransform": {"SizeDelta": [4, 2]}})");
    node->SetPosition({1, 2, 5});
    // A node at z 5 is reported at the camera's depth of -10, while one at -20 keeps its own.
    EXPECT_THAT(UiRectExtensions::GetWorldPosition(node->GetRect(), *camera), IsNear(Vec3(1, 2, -10)));
    EXPECT_THAT(UiRectExtensions::GetWorldBounds(node->GetRect()).Size, IsNear(Vec3(2, 4, 0)));
    node->SetPosition({1, 2, -20});
    EXPECT_THAT(UiRectExtensions::GetWorldPosition(node->GetRect(), *camera), IsNear(Vec3(1, 2, -20)));
}

} // namespace
} // namespace kelmora
