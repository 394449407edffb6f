#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/draw_ahead.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/window/window.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

class UiDrawingTest : public UiTest {
protected:
    void Draw() {
        RunFrames();
        _picture = Renderer::DrawFrame().ReadPixels();
    }

    /// "RRGGBB" at that many units from the middle of the screen.
    std::string At(int x, int y) const {
        return _picture.At(SCREEN_CENTER.x + x, SCREEN_CENTER.y - y).ToColor().ToHex();
    }

private:
    Window _window{{.Size = Vec2i(Canvas::REFERENCE_SIZE), .IsOffscreen = true}};
    Bitmap _picture;
};

TEST_F(UiDrawingTest, BatchingKeepsTheOrderWhereThingsOverlap) {
    const auto list = Show(R"({"RectTransform":{},"ColumnLayout":{}})");
    for (int row = 0; row < 21; ++row) {
        Build(R"({"RectTransform":{"SizeDelta":[200,40]},"Image":{"Sprite":"kit/round_8"},"children":[
            {"RectTransform":{"SizeDelta":[200,40]},"Text":{"Value":"I","Size":36,"Align":"Left","Color":"#FF0000"}},
            {"RectTransform":{"SizeDelta":[60,30]},"Image":{"Color":"#00FF00"}},
            {"RectTransform":{"SizeDelta":[20,20]},"Image":{"Sprite":"kit/round_8","Color":"#0000FF"}}]})",
              list);
    }
    Draw();
    EXPECT_EQ(At(0, 0), "0000FF");
    EXPECT_EQ(At(25, 0), "00FF00");
    EXPECT_EQ(At(60, 0), "FFFFFF");
    EXPECT_EQ(At(-95, 0), "FF0000");
    EXPECT_LE(Renderer::DrawCalls(), 4);
}

TEST_F(UiDrawingTest, MasksGroupsAndGreyscaleReachAllBelowThem) {
    Show(R"({"RectTransform":{"SizeDelta":[200,200]},"Mask":{"Radius":40},"children":[
        {"rotation":[0,0,30],"RectTransform":{"SizeDelta":[900,900]},"Image":{"Color":"#FF0000"}},
        {"RectTransform":{"AnchoredPosition":[100,0]},"Mask":{},"CanvasGroup":{"Alpha":0.2},"children":[
            {"RectTransform":{"SizeDelta":[900,900]},"Image":{}}]},
        {"RectTransform":{},"GreyscaleEffect":{},"children":[
            {"RectTransform":{"SizeDelta":[20,20]},"Image":{"Sprite":"kit/round_4","Color":"#00FF00"}}]}]})");
    Draw();
    EXPECT_EQ(At(-98, 0), "FF0000");
    EXPECT_EQ(At(-80, 80), "FF0000");
    EXPECT_EQ(At(-95, 95), "000000");
    EXPECT_EQ(At(90, 0), "FF3333");
    EXPECT_EQ(At(102, 0), "000000");
    EXPECT_EQ(At(0, 0), "969696");
}

// Greyed or not, pictures of one texture are drawn by one program in one call, so that the first greyed picture
// compiles nothing.
TEST_F(UiDrawingTest, GreyedAndColouredPicturesShareADrawCall) {
    Show(R"({"RectTransform":{},"children":[
        {"RectTransform":{"AnchoredPosition":[-40,0],"SizeDelta":[20,20]},"Image":{"Sprite":"kit/round_4","Color":"#00FF00"}},
        {"RectTransform":{"AnchoredPosition":[40,0]},"GreyscaleEffect":{},"children":[
            {"RectTransform":{"SizeDelta":[20,20]},"Image":{"Sprite":"kit/round_4","Color":"#00FF00"}}]}]})");
    Draw();
    EXPECT_EQ(At(-40, 0), "00FF00");
    EXPECT_EQ(At(40, 0), "969696");
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

TEST_F(UiDrawingTest, WorldCanvasesShareDrawsAndAreSkippedUnderAnOpaqueScreen) {
    Build(R"({"position":[0,0,-10],"Camera":{"IsMain":true}})");
    Draw();
    const int bareDraws = Renderer::DrawCalls();
    for (int i = -5; i <= 5; ++i) {
        Build(R"({"scale":[0.008,0.008,0.008],"RectTransform":{},"Canvas":{"Mode":"World"},
            "Image":{"Color":"#00FF00"},"Text":{"Value":"100","Align":"Top"}})")
            ->SetPosition({0, i, 0});
    }
    Draw();
    EXPECT_EQ(At(0, 0), "00FF00");
    EXPECT_EQ(Renderer::DrawCalls(), bareDraws + 2);

    Show(R"({"RectTransform":{"SizeDelta":[390,844]},"Image":{"Color":"#0000FF"}})");
    Draw();
    EXPECT_EQ(At(0, 0), "0000FF");
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

// Such as two doors that have met: the cameras are left out, until a gap opens between them or one fades.
TEST_F(UiDrawingTest, OpaqueHalvesThatMeetHideTheScreenTogether) {
    const Ref<Node> camera = Build(R"({"position":[0,0,-10],"Camera":{"IsMain":true,"BackgroundColor":"#FF0000"}})");
    const Ref<Node> lower = Show(R"({"RectTransform":{"AnchorMin":[0,0],"AnchorMax":[1,0.5],"SizeDelta":[0,0]},
        "Image":{"Color":"#0000FF"}})");
    const Ref<Node> upper = Show(R"({"RectTransform":{"AnchorMin":[0,0.5],"AnchorMax":[1,1],"SizeDelta":[0,0]},
        "Image":{"Color":"#0000FF"}})");
    Draw();
    EXPECT_TRUE(Engine::System<DrawHooks>().IsScreenCovered());
    // Drawn, the camera would show green through the first gap.
    camera->Get<Camera>()->BackgroundColor = Color::FromRgb(0x00FF00);

    upper->RectOrNull()->SetAnchoredPosition({0, 2});
    Draw();
    EXPECT_FALSE(Engine::System<DrawHooks>().IsScreenCovered());
    EXPECT_EQ(At(0, 1), "00FF00");

    upper->RectOrNull()->SetAnchoredPosition({0, 0});
    lower->Get<Image>()->SetAlpha(0.5f);
    Draw();
    EXPECT_FALSE(Engine::System<DrawHooks>().IsScreenCovered());
    EXPECT_NE(At(0, -20), "0000FF");
}

TEST_F(UiDrawingTest, CamerasLeaveOutTheBandAlongTheBottomThatOneOpaqueThingHides) {
    const Ref<Node> camera = Build(R"({"position":[0,0,-10],"Camera":{"IsMain":true,"BackgroundColor":"#FF0000"}})");
    const Ref<Node> bar = Show(R"({"RectTransform":{"AnchoredPosition":[0,-372],"SizeDelta":[400,100]},
        "Image":{"Color":"#0000FF"}})");
    const auto covered = [] { return Engine::System<DrawHooks>().CoveredAtBottom(); };
    Draw();
    EXPECT_NEAR(covered(), 100, 1);
    EXPECT_EQ(At(0, -330), "0000FF");
    EXPECT_EQ(At(0, -321), "FF0000");
    // What lies just above the band is drawn anew.
    camera->Get<Camera>()->BackgroundColor = Color::FromRgb(0x00FF00);
    Draw();
    EXPECT_EQ(At(0, -321), "00FF00");

    // A gap at one side, a sprite with no promise, and a promise of its lower half.
    bar->RectOrNull()->SetSizeDelta({380, 100});
    Draw();
    EXPECT_EQ(covered(), 0);
    bar->Destroy();
    const Ref<Node> rounded = Show(R"({"RectTransform":{"AnchoredPosition":[0,-372],"SizeDelta":[400,100]},
        "Image":{"Sprite":"kit/round_8"}})");
    Draw();
    EXPECT_EQ(covered(), 0);
    rounded->Destroy();
    Show(R"({"RectTransform":{"AnchoredPosition":[0,-372],"SizeDelta":[400,100]},
        "Image":{"Sprite":"kit/round_8","OpaquePart":[0,0,1,0.5]}})");
    Draw();
    EXPECT_NEAR(covered(), 50, 1);
}

TEST_F(UiDrawingTest, CameraCanvasDrawnIntoATargetIsShownUpright) {
    AddAsset("target.json", R"({"Size":[64,64]})");
    Build(R"({"Camera":{"Target":"target"},"children":[{"RectTransform":{},"Canvas":{"Mode":"Camera","Camera":".."},
        "Image":{"Color":"#0000FF"},"children":[
            {"RectTransform":{"AnchorMin":[0,0.5],"AnchorMax":[0.5,1],"SizeDelta":[0,0]},"Image":{"Color":"#FF0000"}}]}]})");
    Show(R"({"RectTransform":{},"RawImage":{}})")->Get<RawImage>()->SetTexture(Resources().Get<RenderTarget>("target"));
    Draw();
    EXPECT_EQ(At(-25, 25), "FF0000");
    EXPECT_EQ(At(-25, -25), "0000FF");
    EXPECT_EQ(At(25, 25), "0000FF");
}

TEST_F(UiDrawingTest, AStoredPictureIsDecodedAgainWhenFirstDrawn) {
    Bitmap halves({2, 1}, Color32{255, 0, 0, 255});
    halves.Pixels()[1] = Color32{0, 255, 0, 255};
    const auto stored = Texture::Decode(halves.EncodePng(), Residency::Encoded);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(Texture::Decode("not a picture", Residency::Encoded));
    EXPECT_EQ(stored->ReadPixels().At(1, 0), halves.At(1, 0));

    Show(R"({"RectTransform":{"SizeDelta":[200,100]},"RawImage":{}})")->Get<RawImage>()->SetTexture(stored);
    Draw();
    EXPECT_EQ(At(-90, 0), "FF0000");
    EXPECT_EQ(At(90, 0), "00FF00");
}

TEST_F(UiDrawingTest, APictureUploadedAheadDrawsAsOneUploadedWhenDrawn) {
    Bitmap halfClear({4, 4}, Color32{255, 0, 0, 128});
    const std::string png = halfClear.EncodePng();
    const auto ahead = Texture::Decode(png);
    const ReadiedPictures readied({ahead});
    Show(R"({"RectTransform":{"AnchoredPosition":[-50,0],"SizeDelta":[100,100]},"RawImage":{}})")
        ->Get<RawImage>()
        ->SetTexture(ahead);
    Show(R"({"RectTransform":{"AnchoredPosition":[50,0],"SizeDelta":[100,100]},"RawImage":{}})")
        ->Get<RawImage>()
        ->SetTexture(Texture::Decode(png));
    Draw();
    EXPECT_EQ(At(-50, 0), At(50, 0));
    EXPECT_EQ(At(-50, 0), "800000");
}

/// Red on the left, green on the right.
Bitmap Halves() {
    Bitmap halves({2, 1}, Color32{255, 0, 0, 255});
    halves.Pixels()[1] = Color32{0, 255, 0, 255};
    return halves;
}

TEST_F(UiDrawingTest, APictureLeftUndrawnGoesBackToItsEncodedFormUnlessReadiedAndIsDecodedAgainWhenShown) {
    AddAsset("pictures/halves.png", Halves().EncodePng());
    const auto fromFile = Resources().Get<Texture>("pictures/halves");
    const auto fromBytes = Texture::Decode(Halves().EncodePng());
    const auto readied = Texture::Decode(Halves().EncodePng());
    const ReadiedPictures readying({readied});
    EXPECT_EQ(fromFile->Held().Encoded, 0) << "it can read its file again";
    std::vector<Ref<Node>> images;
    for (const auto& picture : {fromFile, fromBytes}) {
        images.push_back(Show(R"({"RectTransform":{"SizeDelta":[200,100]},"RawImage":{}})"));
        images.back()->Get<RawImage>()->SetTexture(picture);
        images.back()->SetActive(false);
    }

    Draw();
    Draw();
    EXPECT_NE(fromBytes->Held().Decoded, 0) << "a moment after its decoding, it may still be about to be shown";
    while (Time::Real() < 1) {
        Draw();
    }
    Draw();
    for (const auto& picture : {fromFile, fromBytes}) {
        EXPECT_EQ(picture->Held().Decoded, 0);
    }
    EXPECT_NE(fromBytes->Held().Encoded, 0);
    EXPECT_TRUE(readied->IsReadied());

    for (const Ref<Node>& image : images) {
        image->SetActive(true);
        Draw();
        EXPECT_EQ(At(-90, 0), "FF0000");
        EXPECT_EQ(At(90, 0), "00FF00");
        image->SetActive(false);
    }
}

/// Columns of one texel, red and blue by turns: a halving of it is all purple.
Bitmap Stripes(Vec2i size) {
    Bitmap stripes(size, Color32{255, 0, 0, 255});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 1; x < size.x; x += 2) {
            stripes.Pixels()[y * size.x + x] = Color32{0, 0, 255, 255};
        }
    }
    return stripes;
}

TEST_F(UiDrawingTest, APictureGoesToTheDeviceWithTheDetailThatTheScreenShowsOfIt) {
    AddAsset("pictures/stripes.png", Stripes({64, 64}).EncodePng());
    // Four texels to a unit, on a screen of one pixel to the unit.
    AddAsset("pictures/striped.sprite.json", R"({"Texture":"pictures/stripes","Rect":[0,0,64,64],"Scale":4})");
    const auto picture = Resources().Get<Texture>("pictures/stripes");
    const Ref<Node> image = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{"Sprite":"pictures/striped"}})");
    Draw();
    EXPECT_EQ(picture->Halvings(), 2);
    const std::string purple = At(0, 0);
    EXPECT_NE(purple, "FF0000");
    EXPECT_NE(purple, "0000FF");

    // A filled bar stretches its sprite between the borders, which keep their detail.
    AddAsset("pictures/bar.sprite.json",
             R"({"Texture":"pictures/stripes","Rect":[0,0,64,16],"Border":[24,0,24,0],"Scale":4})");
    const Ref<Node> bar =
        Show(R"({"RectTransform":{"SizeDelta":[160,4]},"Image":{"Sprite":"pictures/bar","Type":"Filled"}})");
    Draw();
    RunFor(1);
    EXPECT_EQ(picture->Halvings(), 2);
    bar->SetActive(false);

    // Drawn at its full size, it is readied again, whole, while what is there is drawn: no frame pays for it.
    image->GetRect().SetSizeDelta({64, 64});
    Draw();
    EXPECT_EQ(picture->Halvings(), 2);
    EXPECT_EQ(At(0, 0), purple);
    RunUntil([&] { return picture->Halvings() == 0; });
    Draw();
    EXPECT_TRUE(At(0, 0) == "FF0000" || At(0, 0) == "0000FF") << At(0, 0);
    EXPECT_NE(At(0, 0), At(1, 0));

    // A raw image tells its detail as an image does, and first shown at half its size, as it springs open, it is
    // sent with the detail of its own size; what a canvas in the world may bring close goes whole.
    const auto raw = Texture::Decode(Stripes({64, 64}).EncodePng());
    Show(R"({"RectTransform":{"SizeDelta":[16,16]},"scale":[0.5,0.5,1],
        "children":[{"RectTransform":{"SizeDelta":[16,16]},"RawImage":{}}]})")
        ->GetInChildren<RawImage>()
        ->SetTexture(raw);
    AddAsset("pictures/far.png", Stripes({64, 64}).EncodePng());
    AddAsset("pictures/far.sprite.json", R"({"Texture":"pictures/far","Rect":[0,0,64,64],"Scale":4})");
    const auto inWorld = Resources().Get<Texture>("pictures/far");
    Build(R"({"position":[0,0,-10],"Camera":{"IsMain":true}})");
    Build(R"({"RectTransform":{"SizeDelta":[16,16]},"Canvas":{"Mode":"World"},"children":[
        {"RectTransform":{"SizeDelta":[16,16]},"Image":{"Sprite":"pictures/far"}}]})");
    Draw();
    EXPECT_EQ(raw->Halvings(), 2);
    EXPECT_EQ(inWorld->Halvings(), 0);
}

TEST_F(UiDrawingTest, APictureUploadedOrDeletedHasTheHeapsFreePagesGivenBackASecondLater) {
    const auto picture = Texture::Decode(Halves().EncodePng());
    const Ref<Node> image = Show(R"({"RectTransform":{"SizeDelta":[200,100]},"RawImage":{}})");
    image->Get<RawImage>()->SetTexture(picture);
    const auto givenBackAfter = [&](double seconds) {
        const int64_t before = Engine::Current().FreePagesGivenBack();
        RunFor(seconds);
        return Engine::Current().FreePagesGivenBack() - before;
    };
    Draw();
    EXPECT_EQ(givenBackAfter(0.5), 0);
    EXPECT_EQ(givenBackAfter(1), 1);
    EXPECT_EQ(givenBackAfter(1.5), 0) << "once for what was freed together";

    // What the graphics library held goes between the frames that follow the one that let it go.
    image->SetActive(false);
    while (picture->GetResidency() != Residency::Encoded) {
        Draw();
    }
    EXPECT_EQ(givenBackAfter(0.5), 0);
    EXPECT_EQ(givenBackAfter(1), 1);
}

/// 32 texels square, 4 of reach: red left of the middle, and blue in a disc of 4 texels about (24, 16) in the alpha
/// channel, which a premultiplied upload would wipe out the red under.
Bitmap FieldOfTwoLayers() {
    Bitmap field({32, 32}, Color32{0, 0, 0, 0});
    const auto share = [](float depth) { return static_cast<uint8_t>(std::lround(Clamp01(0.5f + depth / 8) * 255)); };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Vec2 center(x + 0.5f, y + 0.5f);
            field.Pixels()[y * 32 + x] = {share(16 - center.x), 0, 0, share(4 - glm::distance(center, Vec2(24, 16)))};
        }
    }
    return field;
}

// Forty times its size, a texel covers 20 pixels of the screen, and the edge is still a pixel wide, where the texels'
// halfway lies; drawn small it stays whole.
TEST_F(UiDrawingTest, AFieldHasEdgesAPixelWideAtAnySizeAndItsLayersOverEachOtherUnderItsTint) {
    AddAsset("pictures/field.png", FieldOfTwoLayers().EncodePng());
    AddAsset("pictures/field.sprite.json", R"({"Texture":"pictures/field","Rect":[0,0,32,32],"Scale":2,
        "Field":{"Layers":["#FF0000","#00000000","#00000000","#0000FF80"],"Reach":4}})");
    const auto picture = Resources().Get<Texture>("pictures/field");
    const Ref<Node> image = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{"Sprite":"pictures/field"}})");
    image->SetLocalScale(Vec3(40, 40, 1));
    Draw();
    EXPECT_EQ(At(-100, 0), "FF0000");
    EXPECT_EQ(At(140, 0), "000080");
    EXPECT_EQ(At(100, 60), "000000");
    for (const int row : {-150, 0, 150}) {
        int ramp = 0;
        for (int x = -10; x < 10; ++x) {
            const int red = Color::Parse("#" + At(x, row))->R * 255;
            ramp += red > 5 && red < 250;
            EXPECT_EQ(red > 127, x < 0) << x << " " << row;
        }
        EXPECT_GE(ramp, 1) << row;
        EXPECT_LE(ramp, 2) << row;
    }

    // Half seen, and a quarter of its size, four texels to a pixel.
    image->Get<Image>()->SetColor(Color::White().WithAlpha(0.5f));
    Draw();
    EXPECT_NEAR(Color::Parse("#" + At(-100, 0))->R, 0.5f, 0.01f);
    EXPECT_NEAR(Color::Parse("#" + At(140, 0))->B, 0.25f, 0.01f);
    image->SetLocalScale(Vec3(0.5f, 0.5f, 1));
    Draw();
    EXPECT_NEAR(Color::Parse("#" + At(-2, 0))->R, 0.5f, 0.01f);
    EXPECT_EQ(picture->Halvings(), 0);
}

/// Holds a sprite to show it later, in an image of its own, as a streak keeps the cross for a slot that it breaks.
class LaterSprite final : public Component {
public:
    std::shared_ptr<Sprite> Later;
    KELMORA_COMPONENT(LaterSprite, Later)
};

// A field has a program of its own, which a readying links ahead, also for a field that is held to be shown later.
TEST_F(UiDrawingTest, AFieldShownOrHeldIsDrawnAheadSoThatItsFirstShowingLinksNothing) {
    AddAsset("pictures/field.png", FieldOfTwoLayers().EncodePng());
    AddAsset("pictures/field.sprite.json",
             R"({"Texture":"pictures/field","Rect":[0,0,32,32],"Scale":2,"Field":{"Layers":["#FF0000"],"Reach":4}})");
    const auto field = Resources().Get<Sprite>("pictures/field");
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held" : "shown");
        Draw();
        Gl::LetGoOfProgramsUnusedSince(Time::Real() + 1);
        const size_t bare = Gl::LinkedProgramCount();
        const Ref<Node> image = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{}})");
        if (isHeld) {
            image->Add<LaterSprite>([&](LaterSprite& holder) { holder.Later = field; });
        } else {
            image->Get<Image>()->SetSprite(field);
        }
        Graphic::DrawAheadBelow(*image);
        RunUntil([] { return DrawAhead::Pending() == 0; });
        const size_t ahead = Gl::LinkedProgramCount();
        EXPECT_GT(ahead, bare);
        image->Get<Image>()->SetSprite(field);
        Draw();
        EXPECT_EQ(Gl::LinkedProgramCount(), ahead);
        EXPECT_EQ(At(-2, 0), "FF0000");
        image->SetActive(false);
    }
}

// A picture that goes as its alpha alone is sampled in a state of its own, which is known only once its levels are
// made: until then it is drawn ahead in both, so that a showing that readies it compiles nothing in its frame.
TEST_F(UiDrawingTest, APictureWhoseFormIsNotYetKnownIsDrawnAheadInEither) {
    AddAsset("pictures/mask.png", Bitmap({8, 8}, Color32{255, 255, 255, 128}).EncodePng());
    AddAsset("pictures/mask.sprite.json", R"({"Texture":"pictures/mask","Rect":[0,0,8,8]})");
    const auto mask = Resources().Get<Sprite>("pictures/mask");
    Draw();
    RunUntil([] { return DrawAhead::Pending() == 0; });
    const Ref<Node> image = Show(R"({"RectTransform":{"SizeDelta":[16,16]},"Image":{}})");
    image->Get<Image>()->SetSprite(mask);
    ASSERT_FALSE(mask->GetTexture()->IsAlphaAlone());
    Graphic::DrawAheadBelow(*image);
    EXPECT_EQ(DrawAhead::Pending(), 2);
    RunUntil([] { return DrawAhead::Pending() == 0; });
    Draw();
    EXPECT_EQ(mask->GetTexture()->IsAlphaAlone(), true);
    Graphic::DrawAheadBelow(*image);
    EXPECT_EQ(DrawAhead::Pending(), 1);
}

} // namespace
} // namespace kelmora
