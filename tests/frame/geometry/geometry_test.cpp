/*
 * Checks the numbers the geometry helpers return for small shapes whose answers can be worked out
 * by hand: clamped points, blob outlines, smoothed paths and globe coordinates. These tests need
 * no engine and compare return values directly. The debug path test runs on the engine fixture
 * instead, because its result is a drawing made of scene nodes.
 */
#include "engine/scene/scenes.hpp"
#include "frame/geometry/globe_helper.hpp"
#include "frame/geometry/polygon_clamp_helper.hpp"
#include "frame/geometry/shape_helper.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/near.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

TEST(GeometryTest, ClampsIntoAPolygon) {
    // The corner {1, 0} is listed twice, so one edge has zero length and the clamp has to cope
    // with it.
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.5f, 0.25f}, {0.5f, 0.25f}}, {{2, 0.5f}, {1, 0.5f}}, {{2, 2}, {1, 1}}, {{-1, 0.5f}, {0, 0.5f}}};
    for (const auto& [point, clamped] : cases) {
        EXPECT_EQ(PolygonClampHelper::ClampPointToPolygon(point, square), clamped);
        // With no polygon to clamp to, the point comes back unchanged.
        EXPECT_EQ(PolygonClampHelper::ClampPointToPolygon(point, {}), point);
    }
}

TEST(GeometryTest, ABlobRunsByFallingAngleAndIsPulledByItsPoints) {
    const std::vector<Vec3> diamond{{7, 1, 0}, {5, 1, 2}, {3, 1, 0}, {5, 1, -2}};
    // The corners lie 2 from the centre (5, 1, 0) and the outline 3 from it. It starts towards -z
    // at 270 degrees and falls through 180 and 90 to 0.
    EXPECT_THAT(
        ShapeHelper::GenerateBlobPath(diamond, 4, 1.5f, 2),
        ElementsAre(IsNear(Vec3(5, 1, -3)), IsNear(Vec3(2, 1, 0)), IsNear(Vec3(5, 1, 3)), IsNear(Vec3(8, 1, 0))));
    const std::vector<Vec3> stretched{{3, 0, 0}, {0, 0, 1}, {-3, 0, 0}, {0, 0, -1}};
    EXPECT_THAT(ShapeHelper::GenerateBlobPath(stretched, 1, 1, 1), ElementsAre(IsNear(Vec3(2.161f, 0, 0))));
}

TEST(GeometryTest, SmoothingSlowsAtTheEndsAndDropsNearPoints) {
    const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // With the end points doubled, the curve at t = 0.25 is (t + 3t² - 2t³) / 2 = 0.203125, short
    // of an even 0.25.
    EXPECT_THAT(ShapeHelper::SmoothCatmullRom(std::span(line).first(2), 4, 0),
                ElementsAre(Vec3(0), Vec3(0.203125f, 0, 0), Vec3(0.5f, 0, 0), Vec3(0.796875f, 0, 0), Vec3(1, 0, 0)));
    // Two segments give five samples each, so the joint at (1, 0, 0) appears twice. The 0.01 limit
    // below drops one of the pair.
    EXPECT_EQ(ShapeHelper::SmoothCatmullRom(line, 4, 0).size(), 10);
    EXPECT_EQ(ShapeHelper::SmoothCatmullRom(line, 4, 0.01f).size(), 9);
}

TEST(GeometryTest, TheGlobe) {
    using namespace GlobeHelper;
    EXPECT_THAT(GetSphericalCoordsFromLatLong({0, 0}, 2), IsNear(Vec3(0, 0, -2)));
    EXPECT_THAT(GetSphericalCoordsFromLatLong({0, 90}, 2), IsNear(Vec3(2, 0, 0)));
    // Longitude comes back as 0 to 360, so -120 returns as 240.
    EXPECT_THAT(GetCoordinateFromPositionOnSphere(GetSphericalCoordsFromLatLong({48, -120}, 1)), IsNear(Vec2(48, 240)));
    EXPECT_EQ(GetShortestLngPath(170, -170), 20);
    EXPECT_EQ(GetShortestLngPath(-170, 170), -20);
    EXPECT_EQ(GetShortestLngPath(0, 180), 180);
}

using DebugPathTest = EngineTest;

TEST_F(DebugPathTest, ReplacesTheOneBefore) {
    const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    ShapeHelper::RenderDebugPath(path, true);
    // Three corners make three segments when closed and two when open, at two child nodes per
    // segment.
    EXPECT_EQ(Scenes::Find("DebugPath")->ChildCount(), 6);
    ShapeHelper::RenderDebugPath(path, false);
    RunFrames();
    const Ref<Node> drawing = Scenes::Find("DebugPath", Inactive::Include);
    EXPECT_EQ(drawing->ChildCount(), 4);
    EXPECT_THAT(drawing->Child(1)->TransformPoint({0, 0, 0.5f}), IsNear(path[1]));
}

} // namespace
} // namespace kelmora
