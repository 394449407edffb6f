/*
 * Builds images from JSON fields, mostly in a 200 by 100 rectangle, and judges them by the mesh
 * they produce: its bounds, its covered area and its vertex tints. A gradient on the same node
 * must recolour that mesh and let go of it when disabled. The last test turns from shape to
 * lifetime, and draws for a set time to see when a texture is unloaded.
 */
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/gradient_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/window/window.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

// Half the length of the cross product is a triangle's area, and the absolute value makes the
// winding order irrelevant. Overlapping triangles count twice, so an exact area within exact
// bounds also speaks against overlaps. An empty mesh gives 0.
float AreaOf(const UiMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return Vec3(mesh.Vertices[mesh.Indices[i + k]].Position, 0); };
        area += std::abs(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z) / 2;
    }
    return area;
}

class ImageTest : public UiTest {
protected:
    Ref<Image> ShowImage(std::string_view fields) {
        return Show(fmt::format(R"({{"RectTransform":{{"SizeDelta":[200,100]}},"Image":{{{}}}}})", fields))
            ->Get<Image>();
    }
};

TEST_F(ImageTest, EachTypeCoversItsPartOfTheRectangle) {
    // The last case turns 0.625 of a circle, 225 degrees, from the top. It takes the two left
    // quarters, 5000 each, and a triangle from the centre to (0,-50) and (50,-50), which adds
    // 1250. That makes 11250 rather than 0.625 of 20000, because the fill goes by angle and not by
    // area.
    const std::tuple<std::string_view, Rect, float> cases[] = {
        {R"("Sprite":"kit/circle","KeepAspect":true)", {{-50, -50}, {100, 100}}, 10000},
        {R"("Sprite":"kit/round_24")", {{-100, -50}, {200, 100}}, 20000},
        {R"("Sprite":"kit/round_24","PixelsPerUnitMultiplier":0.1)", {{-100, -50}, {200, 100}}, 20000},
        {R"("Sprite":"kit/circle","Type":"Tiled","PixelsPerUnitMultiplier":2.7)", {{-100, -50}, {200, 100}}, 20000},
        {R"("Sprite":"kit/pill","Type":"Filled","FillAmount":0.25)", {{-100, -50}, {50, 100}}, 5000},
        {R"("Type":"Filled","FillOrigin":"Top","FillAmount":0.25)", {{-100, 25}, {200, 25}}, 5000},
        {R"("Type":"Filled","FillOrigin":"Clockwise","FillAmount":0.25)", {{0, 0}, {100, 50}}, 5000},
        {R"("Type":"Filled","FillOrigin":"Anticlockwise","FillAmount":0.625)", {{-100, -50}, {150, 100}}, 11250},
    };
    for (const auto& [fields, bounds, area] : cases) {
        const auto image = ShowImage(fields);
        EXPECT_EQ(glm::round(image->MeshBounds().Min), bounds.Min) << fields;
        EXPECT_EQ(glm::round(image->MeshBounds().Size), bounds.Size) << fields;
        EXPECT_NEAR(AreaOf(image->CurrentMesh()), area, 0.1) << fields;
    }
}

TEST_F(ImageTest, GradientShowsItsInnerKeysAndEndsWithItsComponent) {
    const auto image = ShowImage("");
    const auto gradient = image->GetNode().Add<GradientEffect>();
    const Color red = Color::FromRgb(0xFF0000);
    // The keys are given out of order on purpose. Key 0 is the top edge, so 0.25 lies a quarter of
    // 100 below it, at y 25.
    gradient->SetKeys({{1, Color::Clear()}, {0, Color::Black()}, {0.25f, red}});

    const std::map<float, Color> expected{{50, Color::Black()}, {25, red}, {-50, Color::Clear()}};
    // Four corners could not show the inner key, so the mesh needs an extra row of vertices. A
    // vertex at a height other than the three expected ones makes the lookup throw.
    EXPECT_GT(image->CurrentMesh().Vertices.size(), 4u);
    for (const UiVertex& vertex : image->CurrentMesh().Vertices) {
        EXPECT_EQ(vertex.Tint, expected.at(vertex.Position.y));
    }
    EXPECT_FLOAT_EQ(AreaOf(image->CurrentMesh()), 20000);
    EXPECT_FALSE(image->CoveredRect());

    gradient->SetEnabled(false);
    EXPECT_EQ(image->CurrentMesh().Vertices.front().Tint, Color::White());
    EXPECT_TRUE(image->CoveredRect());
}

// A cache may keep a picture that the image has moved on from, such as a tile of a quiz's map.
TEST_F(ImageTest, APictureThatNoImageShowsAnyMoreIsUnloadedAWhileLater) {
    const Window window({.Size = Vec2i(Canvas::REFERENCE_SIZE), .IsOffscreen = true});
    const auto left = ShowImage(R"("Sprite":"kit/sunburst")");
    const auto shared = ShowImage(R"("Sprite":"kit/stripes")");
    // This image stays in the scene and goes on showing the stripes after the other one drops
    // them.
    ShowImage(R"("Sprite":"kit/stripes")");
    // Holding the textures here lets the test ask about them later, and shows that a mere
    // reference does not keep a picture loaded.
    const std::shared_ptr<Texture> sunburst = left->GetSprite()->GetTexture();
    const std::shared_ptr<Texture> stripes = shared->GetSprite()->GetTexture();
    DrawFor(FRAME_SECONDS);
    left->SetSprite(nullptr);
    shared->SetSprite(nullptr);
    // Stops one short of the patience, then goes one beyond it.
    DrawFor(PictureUse::UNUSED_PATIENCE - 1);
    EXPECT_TRUE(sunburst->IsLoaded());
    DrawFor(2);
    EXPECT_FALSE(sunburst->IsLoaded());
    EXPECT_TRUE(stripes->IsLoaded());
}

} // namespace
} // namespace kelmora
