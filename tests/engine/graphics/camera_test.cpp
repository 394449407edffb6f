/*
 * Checks the ways between world, screen and window, and the picking that rests on them.
 * Conversions are compared with the camera's own matrix and with their inverses. Picking runs on
 * one small scene, from which the nearest hits are taken away step by step.
 */
#include "engine/graphics/screen.hpp"
#include "engine/render/box_collider.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    const auto camera = Build(R"({"position": [1, 9, -7], "rotation": [40, 10, 0], "scale": 3,
                                  "Camera": {"Viewport": [0.5, 0, 0.5, 0.5]}})")
                            ->Get<Camera>();
    const Vec3 point(2.5f, 1, 3);
    for (const bool isOrthographic : {false, true}) {
        camera->Orthographic = isOrthographic;
        const Vec3 screen = camera->WorldToScreen(point);
        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        // Clip space from -1 to 1 becomes 0 to 1, then pixels of the viewport: the right half of
        // the width, from 270, and the lower 585 rows.
        const Vec2 drawnAt = Vec2(270, 0) + (Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(270, 585);
        EXPECT_LT(glm::distance(Vec2(screen), drawnAt), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 0.001f);
        EXPECT_NEAR(camera->ScreenToRay(screen).At(camera->ScreenToRay(screen).HitPlane(point, AXIS_UP).value()).x,
                    2.5f, 0.001f);
        // A point behind the camera is told by its negative depth.
        EXPECT_LT(camera->WorldToScreen({1, 20, -20}).z, 0);
    }
}

TEST_F(CameraTest, AWideWindowGetsBars) {
    int resizes = 0;
    Screen::Resized().Add([&] { ++resizes; });
    Screen::SetWindowSize({1000, 800});
    // The same size again must not count as a resize.
    Screen::SetWindowSize({1000, 800});
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Screen::Size(), Vec2i(600, 800));
    // The bars are (1000 - 600) / 2 = 200 wide, and the window counts y from the top while the
    // screen counts from the bottom: 800 - 100 = 700.
    EXPECT_EQ(Screen::FromWindow({200, 100}), Vec2(0, 700));
    EXPECT_EQ(Screen::ToWindow({0, 700}), Vec2(200, 100));
}

TEST_F(CameraTest, PickingFindsTheNearestColliderThatCanBeSeen) {
    // Unseen and Ignored stand nearest, at 2, and are passed over for their layers.
    const auto root = Build(R"({"Camera": {}, "children": [
        {"name": "Far", "position": [0, 0, 9], "BoxCollider": {"Size": 4}},
        {"name": "Near", "position": [0, 0, 5], "rotation": [0, 45, 0], "scale": 2, "BoxCollider": {}},
        {"name": "Unseen", "position": [0, 0, 2], "layer": "Map", "BoxCollider": {}},
        {"name": "Ignored", "position": [0, 0, 2], "layer": "IgnoreRaycast", "BoxCollider": {}},
        {"name": "Behind", "position": [0, 0, -3], "BoxCollider": {}}]})");
    const auto pick = [&](Vec2 point) { return Colliders::Pick(*root->Get<Camera>(), point); };
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;

    EXPECT_EQ(pick(middle).value().Collider->GetNode().Name(), "Near");
    // The box is 2 wide and turned by 45 degrees, so an edge faces the camera, half a diagonal
    // (the root of 2) before its centre.
    EXPECT_NEAR(pick(middle).value().Point.z, 5 - std::sqrt(2.0f), 0.001f);
    EXPECT_FALSE(pick({middle.x, 10}));
    // Shrunk to nothing, the box can't be hit, and the ray goes on to the one behind it.
    root->Find("Near")->SetLocalScale(0);
    EXPECT_EQ(pick(middle).value().Collider->GetNode().Name(), "Far");
    root->Find("Far")->SetActive(false);
    EXPECT_FALSE(pick(middle));
}

} // namespace
} // namespace kelmora
