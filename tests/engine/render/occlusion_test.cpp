#include "engine/graphics/screen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/window/window.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

/// Enough frames for everything that stands still to settle, and for the look at what it hides to be taken.
constexpr int SETTLING_FRAMES = 40;

/// A main camera looking at a wall, with balls behind it that show above it, two boards of which one covers the other,
/// and a ball that goes back and forth through the wall every frame.
class OcclusionTest : public EngineTest {
protected:
    static constexpr Vec2i SIZE{120, 160};

    OcclusionTest() { Screen::SetWindowSize(SIZE); }

    Ref<MeshRenderer> Add(std::string_view shape, Vec3 position, Vec3 scale, Color32 color) {
        const auto renderer =
            Build(fmt::format(R"({{"MeshRenderer": {{"Shape": "{}", "Material": {{"Shader": "Unlit"}}}}}})", shape))
                ->Get<MeshRenderer>();
        renderer->GetNode().SetPosition(position);
        renderer->GetNode().SetLocalScale(scale);
        renderer->SetColor(color.ToColor());
        return renderer;
    }

    /// Draws a frame with the mover on the side of the wall that `frame` picks.
    Bitmap Draw(int frame) {
        Mover->GetNode().SetPosition({frame % 2 == 0 ? -1.5f : 1.5f, 0, frame % 2 == 0 ? -0.5f : 0.5f});
        const Bitmap picture = Display->Capture(Renderer::DrawFrame());
        Triangles = Renderer::Triangles();
        return picture;
    }

    Color32 At(Vec3 point) const {
        const Vec2 pixel = Screen::ToWindow(Eye->WorldToScreen(point));
        return Latest.At(pixel.x, pixel.y);
    }

    std::optional<Window> Display{WindowSettings{.Size = SIZE, .IsOffscreen = true}};
    Ref<Camera> Eye =
        Build(R"({"position": [0, 1, -8], "Camera": {"IsMain": true, "FieldOfView": 50}})")->Get<Camera>();
    std::vector<Ref<MeshRenderer>> Hidden = {Add("Sphere", {-1.5f, 1.3f, 2}, Vec3(1.5f), {255, 0, 0}),
                                             Add("Sphere", {1.5f, 1.3f, 2}, Vec3(1.5f), {0, 255, 0}),
                                             Add("Sphere", {2.5f, 0, 3}, Vec3(2), {0, 0, 255})};
    std::vector<Ref<MeshRenderer>> Boards = {Add("Quad", {-1, 2.2f, -1}, Vec3(1), {255, 255, 0}),
                                             Add("Quad", {-1, 2.2f, -1}, Vec3(1), {0, 255, 255})};
    // Drawn after what it hides.
    Ref<MeshRenderer> Wall = Add("Cube", {0, 0, 0}, {6, 3, 0.2f}, {200, 200, 200});
    Ref<MeshRenderer> Mover = Add("Sphere", {0, 0, 0}, Vec3(1.2f), {255, 0, 255});
    Bitmap Latest;
    int Triangles = 0;
};

size_t DifferentPixels(const Bitmap& a, const Bitmap& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        count += a.Pixels()[i] != b.Pixels()[i] ? 1 : 0;
    }
    return count;
}

TEST_F(OcclusionTest, WhatTheRestHidesIsLeftOutWithoutChangingAPixel) {
    for (const int level : {0, 1}) {
        RenderSettings::Current().SetQualityLevel(level);
        const std::array whole = {Draw(0), Draw(1)};
        const int wholeTriangles = Triangles;
        size_t changedPixels = 0;
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            changedPixels += DifferentPixels(Draw(frame), whole.at(frame % 2));
        }
        EXPECT_EQ(changedPixels, 0) << "level " << level;
        for (const int frame : {0, 1}) {
            EXPECT_EQ(DifferentPixels(Draw(frame), whole.at(frame)), 0) << "level " << level << ", frame " << frame;
            EXPECT_LT(Triangles, wholeTriangles * 3 / 4);
        }

        // The wall moves aside: what it hid is drawn again at once, and then left out anew where it is still hidden.
        Wall->GetNode().SetPosition({3.5f, 0, 0});
        Latest = Draw(1);
        const Bitmap uncovered = Latest;
        const int uncoveredTriangles = Triangles;
        EXPECT_EQ(At({-1.5f, 1.3f, 2}), (Color32{255, 0, 0}));
        EXPECT_NE(At({1.5f, 1, 2}), (Color32{0, 255, 0}));
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            Draw(frame);
        }
        EXPECT_EQ(DifferentPixels(Draw(1), uncovered), 0) << "level " << level;
        EXPECT_LT(Triangles, uncoveredTriangles);

        // A camera that moves and comes back sees all again.
        Wall->GetNode().SetPosition({0, 0, 0});
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            Draw(frame);
        }
        Eye->GetNode().SetPosition({0, 1.2f, -8});
        Draw(0);
        Eye->GetNode().SetPosition({0, 1, -8});
        EXPECT_EQ(DifferentPixels(Draw(1), whole[1]), 0) << "level " << level;
        EXPECT_EQ(Triangles, wholeTriangles);
    }
}

TEST_F(OcclusionTest, OfTwoSurfacesInOnePlaneTheLaterOneStaysOnTop) {
    const Bitmap whole = Draw(0);
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        Draw(0);
    }
    Latest = Draw(0);
    EXPECT_EQ(DifferentPixels(Latest, whole), 0);
    EXPECT_EQ(At({-1, 2.2f, -1}), (Color32{0, 255, 255}));

    // Switched off and on between two frames, the first board comes after the other, unchanged.
    Boards[0]->SetEnabled(false);
    Boards[0]->SetEnabled(true);
    Latest = Draw(0);
    EXPECT_EQ(At({-1, 2.2f, -1}), (Color32{255, 255, 0}));
}

TEST_F(OcclusionTest, ALaterCameraOnTheSameScreenNeitherShowsNorSpoilsTheLook) {
    Build(R"({"layer": "Map", "position": [0, 0, 3], "children": [
                  {"MeshRenderer": {"Shape": "Sphere", "Material": {"Shader": "Unlit", "Color": "#FF8000"}}},
                  {"position": [0, 0, -3], "Camera": {"Order": 1, "Clear": "Depth", "Layers": ["Map"],
                                                      "Viewport": [0, 0, 0.5, 0.5]}}]})");
    const Bitmap whole = Draw(0);
    const int wholeTriangles = Triangles;
    size_t changedPixels = 0;
    for (int frame = 0; frame <= SETTLING_FRAMES; ++frame) {
        changedPixels += DifferentPixels(Draw(0), whole);
    }
    EXPECT_EQ(changedPixels, 0);
    EXPECT_LT(Triangles, wholeTriangles * 3 / 4);
}

} // namespace
} // namespace kelmora
