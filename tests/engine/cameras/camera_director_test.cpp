/*
 * Moves a camera through the director, which picks the live virtual camera by priority and blends
 * over one second when the choice changes. The tests run at 60 frames a second and compare the
 * eye's position after known times.
 */
#include "engine/cameras/camera_director.hpp"
#include "engine/graphics/camera.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/near.hpp"

namespace kelmora {
namespace {

class CameraDirectorTest : public EngineTest {
protected:
    Ref<Node> Root = Build(R"({"children": [
        {"name": "Camera", "Camera": {"FieldOfView": 30}, "CameraDirector": {"BlendSeconds": 1}},
        {"name": "Target"},
        {"name": "Near", "VirtualCamera": {"Follow": "Target", "Distance": 10, "Damping": 1}},
        {"name": "Far", "position": [20, 0, -10], "VirtualCamera": {"Priority": 0, "FieldOfView": 50}}]})");
    Ref<Node> Eye = Root->Find("Camera");
    Ref<VirtualCamera> Near = Root->Find("Near")->Get<VirtualCamera>();
    Ref<VirtualCamera> Far = Root->Find("Far")->Get<VirtualCamera>();
};

TEST_F(CameraDirectorTest, StartsInPlaceFollowsWithDampingAndShakesWithout) {
    RunFrames();
    EXPECT_THAT(Eye->Position(), IsNear(Vec3(0, 0, -10)));
    Root->Find("Target")->SetPosition({10, 0, 0});
    RunFrames(29);
    Near->Offset = {0, 1, 0};
    RunFrames();
    // Half a second at damping 1 closes 90 percent of the gap, so x is 9 of 10; the offset set
    // just before the last frame shows in full.
    EXPECT_THAT(Eye->Position(), IsNear(Vec3(9, 1, -10)));
}

TEST_F(CameraDirectorTest, AFollowingCameraComesToRestWhereItIsGoing) {
    RunFrames();
    Root->Find("Target")->SetPosition({1e-3f, 0, 0});
    RunFor(3);
    const Vec3 settled = Eye->Position();
    RunFrames();
    EXPECT_EQ(Eye->Position(), settled);
    // Damping alone would leave about 1e-9 after 3 s, so the exact match needs a final snap to the
    // goal.
    EXPECT_EQ(Eye->Position(), Vec3(1e-3f, 0, -10));
}

TEST_F(CameraDirectorTest, BlendsToTheHighestPriorityAndAmongEqualsToTheLastMadeLive) {
    RunFrames();
    Far->Priority = 11;
    Far->MakeLive();
    RunFrames(30);
    // Halfway through the blend: (0 + 20) / 2 = 10, and the field of view is (30 + 50) / 2 = 40.
    EXPECT_THAT(Eye->Position(), IsNear(Vec3(10, 0, -10)));
    EXPECT_NEAR(Eye->Get<Camera>()->FieldOfView, 40, 0.01f);

    Near->MakeLive();
    // Now equal to Near, which was made live last and so wins the tie.
    Far->Priority = 10;
    RunFor(1.1);
    EXPECT_THAT(Eye->Position(), IsNear(Vec3(0, 0, -10)));
    EXPECT_EQ(Eye->Get<Camera>()->FieldOfView, 30);

    Near->GetNode().Destroy();
    RunFor(1.1);
    EXPECT_THAT(Eye->Position(), IsNear(Vec3(20, 0, -10)));
}

} // namespace
} // namespace kelmora
