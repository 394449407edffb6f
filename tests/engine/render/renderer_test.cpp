#include "engine/assets/asset_library.hpp"
#include "engine/graphics/draw_ahead.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/graphics/picture_use.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/render/impl/mesh_world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/ribbon_renderer.hpp"
#include "engine/window/window.hpp"
#include "tests/support/engine_test.hpp"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

namespace kelmora {
namespace {

constexpr Color32 RED{255, 0, 0};
constexpr Color32 GREEN{0, 255, 0};
constexpr Color32 BLUE{0, 0, 255};
constexpr Color32 WHITE{255, 255, 255};

MATCHER_P(IsAbout, color, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.R, arg.G, arg.B, arg.A);
    return std::max({abs(arg.R - color.R), abs(arg.G - color.G), abs(arg.B - color.B), abs(arg.A - color.A)}) <= 4;
}

/// What the process has allocated and not freed, also under a sanitizer, which keeps a heap of its own.
double HeapInUse() {
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

/// A camera that looks straight down on a white floor of 10 x 10 units, with +Z at the top of the picture.
class RendererTest : public EngineTest {
protected:
    static constexpr Vec2i SIZE{120, 160};

    RendererTest() { Screen::SetWindowSize(SIZE); }

    Ref<MeshRenderer> AddCube(Vec3 position, Color32 color) {
        const auto cube =
            Build(R"({"MeshRenderer": {"Shape": "Cube", "Material": {"Shader": "Unlit"}}})")->Get<MeshRenderer>();
        cube->GetNode().SetPosition(position);
        cube->SetColor(color.ToColor());
        return cube;
    }

    void Draw(DrawQuality quality = DrawQuality::Play) { Picture = Display->Capture(Renderer::DrawFrame(quality)); }

    Color32 At(float x, float z) const {
        const Vec2 pixel = Screen::ToWindow(Eye->WorldToScreen({x, 0, z}));
        return Picture.At(pixel.x, pixel.y);
    }

    std::optional<Window> Display{WindowSettings{.Size = SIZE, .IsOffscreen = true}};
    Ref<Node> Stage = Build(R"({"children": [
        {"position": [0, 20, 0], "rotation": [90, 0, 0],
         "Camera": {"Orthographic": true, "OrthographicSize": 8, "BackgroundColor": "#0000FF"}},
        {"rotation": [45, 90, 0], "Light": {"ShadowRadius": 10, "SunColor": "#FFFFFF", "Intensity": 1, "SkyColor": "#808080"}},
        {"name": "Floor", "rotation": [90, 0, 0], "scale": 10, "MeshRenderer": {"Shape": "Quad"}}]})");
    Ref<Camera> Eye = Stage->GetInChildren<Camera>();
    Bitmap Picture;
};

TEST_F(RendererTest, EveryQualityShowsThingsWhereTheCameraSaysTheyAre) {
    AddCube({2, 1, 3}, RED);
    AddCube({2, -2, -3}, GREEN);
    AddCube({-2, 1, 3}, GREEN)->GetNode().SetLayer(Layer::Offscreen);
    AddCube({-2, 1, -3}, {255, 0, 0, 102});
    for (int level = 0; level <= RenderSettings::HIGHEST_QUALITY; ++level) {
        RenderSettings::Current().SetQualityLevel(level);
        Draw(level == RenderSettings::HIGHEST_QUALITY ? DrawQuality::Best : DrawQuality::Play);
        EXPECT_THAT(At(2, 3), IsAbout(RED));
        EXPECT_THAT(At(2, -3), IsAbout(WHITE));
        EXPECT_THAT(At(-2, 3), IsAbout(WHITE));
        EXPECT_THAT(At(-2, -3), IsAbout(Color32{255, 153, 153}));
        EXPECT_THAT(At(0, 7), IsAbout(BLUE));
    }
}

// A frame of a new size brings a new edge smoother, whose programs were linked for the first one.
TEST_F(RendererTest, WhatIsMadeAgainAtANewSizeLinksNoProgramAgain) {
    AddCube({0, 0, 0}, Color32{255, 0, 0, 255});
    Draw(DrawQuality::Best);
    const size_t linked = Gl::LinkedProgramCount();
    Screen::SetWindowSize(SIZE * 2);
    Draw(DrawQuality::Best);
    Draw(DrawQuality::Best);
    EXPECT_EQ(Gl::LinkedProgramCount(), linked);
}

// A model that a popup is about to show in a texture is drawn ahead between frames, so that its first frame in the
// texture links nothing; a state that is queued is not queued twice.
TEST_F(RendererTest, AModelDrawnAheadIsDrawnIntoATextureWithoutLinking) {
    Draw();
    const auto model = Resources().Find<Model>("board_pieces/pawn");
    const size_t before = Gl::LinkedProgramCount();
    Renderer::DrawAheadOffscreen(*model);
    const size_t queued = DrawAhead::Pending();
    ASSERT_GT(queued, 0);
    Renderer::DrawAheadOffscreen(*model);
    EXPECT_EQ(DrawAhead::Pending(), queued);
    EXPECT_EQ(Gl::LinkedProgramCount(), before);
    RunUntil([] { return DrawAhead::Pending() == 0; });
    const size_t ahead = Gl::LinkedProgramCount();
    EXPECT_GT(ahead, before);

    Build(R"({"layer": "Offscreen", "MeshRenderer": {"Model": "board_pieces/pawn"}})");
    Build(R"({"rotation": [50, 0, 0], "layer": "Offscreen", "Light": {"Layers": ["Offscreen"], "Shadows": false}})");
    const auto camera = Build(R"({"position": [0, 0, -5], "Camera": {"Layers": ["Offscreen"]}})")->Get<Camera>();
    camera->Target = std::make_shared<RenderTarget>(Vec2i(32));
    Draw();
    EXPECT_EQ(Gl::LinkedProgramCount(), ahead);
}

// What the library compiled for a program chosen by what is shown stays only while something draws with it: one that
// nothing has used for the pictures' patience goes, and is linked again, with its uniforms found anew, by the next
// drawing that needs it; and what is readied is drawn ahead again, since its states went with it.
TEST_F(RendererTest, AProgramThatNothingDrawsWithGoesAndIsLinkedAgainWhenNeeded) {
    // At the best quality nothing is culled, so that no look at what is hidden links a program of its own now and then.
    const auto drawFor = [this](double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FRAME_SECONDS); ++frame) {
            RunFrames();
            Renderer::DrawFrame(DrawQuality::Best);
        }
    };
    const auto cube = AddCube({2, 1, 3}, RED);
    Draw(DrawQuality::Best);
    const size_t withCube = Gl::LinkedProgramCount();
    cube->GetNode().SetActive(false);
    drawFor(PictureUse::UNUSED_PATIENCE - 1);
    EXPECT_EQ(Gl::LinkedProgramCount(), withCube) << "drawn with a moment ago";
    drawFor(1.5);
    EXPECT_EQ(Gl::LinkedProgramCount(), withCube - 1);
    // What the library compiled for it lay in the heap, whose freed pages are given back soon after.
    const int64_t givenBack = Engine::Current().FreePagesGivenBack();
    drawFor(1);
    EXPECT_GT(Engine::Current().FreePagesGivenBack(), givenBack);

    cube->GetNode().SetActive(true);
    Draw(DrawQuality::Best);
    EXPECT_EQ(Gl::LinkedProgramCount(), withCube);
    EXPECT_THAT(At(2, 3), IsAbout(RED));
    EXPECT_THAT(At(-2, -3), IsAbout(WHITE)) << "the floor's program stayed, drawn all along";

    const auto model = Resources().Find<Model>("board_pieces/pawn");
    Renderer::DrawAheadOffscreen(*model);
    RunUntil([] { return DrawAhead::Pending() == 0; });
    const size_t ahead = Gl::LinkedProgramCount();
    drawFor(PictureUse::UNUSED_PATIENCE + 0.5);
    EXPECT_LT(Gl::LinkedProgramCount(), ahead);
    Renderer::DrawAheadOffscreen(*model);
    EXPECT_GT(DrawAhead::Pending(), 0) << "drawn ahead again";

    // A readying that comes while they are still linked draws them again, which keeps them for its showing.
    RunUntil([] { return DrawAhead::Pending() == 0; });
    drawFor(PictureUse::UNUSED_PATIENCE - 2);
    Renderer::DrawAheadOffscreen(*model);
    RunUntil([] { return DrawAhead::Pending() == 0; });
    drawFor(3);
    EXPECT_EQ(Gl::LinkedProgramCount(), ahead);
}

// A popup's meshes are placed, and their programs drawn, as it is readied, so that its first frame places and links
// nothing; they stay placed while the readying is held, shown or not, and go once it is dropped.
TEST_F(RendererTest, MeshesPlacedAheadAreShownWithoutPlacingOrLinkingUntilTheirHoldIsDropped) {
    const auto cube = AddCube({2, 1, 3}, RED);
    Node& node = cube->GetNode();
    node.SetActive(false);
    Draw();
    const size_t before = Gl::LinkedProgramCount();
    ReadiedMeshes held = Renderer::ReadyMeshesBelow(node);
    RunUntil([] { return DrawAhead::Pending() == 0; });
    const size_t ahead = Gl::LinkedProgramCount();
    EXPECT_GT(ahead, before);

    node.SetActive(true);
    Draw();
    EXPECT_EQ(Renderer::PlacedVertices(), 0);
    EXPECT_EQ(Gl::LinkedProgramCount(), ahead);
    EXPECT_THAT(At(2, 3), IsAbout(RED));

    node.SetActive(false);
    Draw();
    EXPECT_THAT(At(2, 3), IsAbout(WHITE));
    node.SetActive(true);
    Draw();
    EXPECT_EQ(Renderer::PlacedVertices(), 0) << "still held";

    node.SetActive(false);
    held.reset();
    Draw();
    node.SetActive(true);
    Draw();
    EXPECT_GT(Renderer::PlacedVertices(), 0) << "let go once dropped";
}

// What is placed ahead casts no shadow until it is shown, and none once hidden again while its readying holds it.
TEST_F(RendererTest, AMeshPlacedAheadCastsItsShadowOnlyWhileShown) {
    constexpr Color32 SHADE{128, 128, 128};
    const auto caster = AddCube({-3, 2, 0}, RED);
    Node& node = caster->GetNode();
    node.SetActive(false);
    Draw();
    const ReadiedMeshes held = Renderer::ReadyMeshesBelow(node);
    Draw();
    EXPECT_THAT(At(-1, 0), IsAbout(WHITE));
    node.SetActive(true);
    Draw();
    EXPECT_THAT(At(-1, 0), IsAbout(SHADE));
    node.SetActive(false);
    Draw();
    EXPECT_THAT(At(-1, 0), IsAbout(WHITE));
}

TEST_F(RendererTest, ShadowsFollowTheirCastersAndLeaveTheOthersAlone) {
    constexpr Color32 SHADE{128, 128, 128};
    const auto mover = AddCube({-3, 2, 0}, RED);
    AddCube({-3, 2, 1.1f}, GREEN);
    Draw();
    EXPECT_THAT(At(-1, 0), IsAbout(SHADE));

    mover->GetNode().SetPosition({0, 2, -3});
    Draw();
    EXPECT_THAT(At(-1, 0), IsAbout(WHITE));
    EXPECT_THAT(At(2, -3), IsAbout(SHADE));
    EXPECT_THAT(At(-1, 0.75f), IsAbout(SHADE));

    mover->GetNode().Destroy();
    RunFrames();
    Draw();
    EXPECT_THAT(At(2, -3), IsAbout(WHITE));
    EXPECT_THAT(At(0, -3), IsAbout(WHITE));
}

TEST_F(RendererTest, ManyMovingAndGlowingMeshesShareADrawCall) {
    std::vector<Ref<MeshRenderer>> cubes;
    for (int i = 0; i < 40; ++i) {
        cubes.push_back(AddCube({i % 8 - 4, 1, i / 8}, RED));
    }
    Draw();
    cubes[0]->OwnMaterial().SetColor("_EmissionColor", GREEN.ToColor());
    cubes[1]->SetActive(false);
    cubes[2]->GetNode().SetPosition({0, 1, -4});
    AddCube({3, 1, -4}, GREEN);
    Draw();
    EXPECT_LE(Renderer::DrawCalls(), 5);
    EXPECT_THAT(At(-4, 0), IsAbout(Color32{255, 255, 0}));
    EXPECT_THAT(At(-4, 1), IsAbout(RED));
    EXPECT_THAT(At(0, -4), IsAbout(RED));
    EXPECT_THAT(At(3, -4), IsAbout(GREEN));
}

TEST_F(RendererTest, PicturesScrollAndSurviveTheirContext) {
    Bitmap quarters({2, 2}, WHITE);
    quarters.Pixels()[0] = RED;
    const auto texture = Texture::Decode(quarters.EncodePng());
    texture->SetFilter(FilterMode::Point);
    Material& floor = Stage->Find("Floor")->Get<MeshRenderer>()->OwnMaterial();
    floor.SetTexture("_BaseMap", texture);
    AddCube({2, 1, -3}, GREEN);
    Draw();
    EXPECT_THAT(At(-2, 2), IsAbout(RED));

    Display.emplace(WindowSettings{.Size = SIZE, .IsOffscreen = true});
    floor.SetTextureOffset("_MainTex", {100.5f, 0});
    Draw();
    EXPECT_THAT(At(-2, 2), IsAbout(WHITE));
    EXPECT_THAT(At(2, 2), IsAbout(RED));
    EXPECT_THAT(At(2, -3), IsAbout(GREEN)) << "what did not change since is sent again";
}

TEST_F(RendererTest, WhatIsLetGoLeavesTheDeviceBetweenFramesAndWhileNothingIsDrawn) {
    const auto picture = Texture::Decode(Bitmap({1024, 1024}, RED).EncodePng());
    Material& floor = Stage->Find("Floor")->Get<MeshRenderer>()->OwnMaterial();
    floor.SetTexture("_BaseMap", picture);
    Draw();
    floor.SetTexture("_BaseMap", nullptr);
    RunUntil([&] {
        Draw();
        return picture->GetResidency() == Residency::Encoded;
    });
    const double before = HeapInUse();
    Draw();
    EXPECT_LT(before - HeapInUse(), 1e6) << "a frame does not wait while the library deletes a picture";
    Engine::Current().Idle();
    EXPECT_GT(before - HeapInUse(), 4e6) << "its four megabytes on the device, once the frame is over";

    floor.SetTexture("_BaseMap", picture);
    Draw();
    floor.SetTexture("_BaseMap", nullptr);
    RunUntil([&] {
        Draw();
        return picture->GetResidency() == Residency::Encoded;
    });
    const double minimised = HeapInUse();
    Renderer::KeepHouse();
    EXPECT_GT(minimised - HeapInUse(), 4e6) << "while the window is minimised";
}

TEST_F(RendererTest, AScreenCoveredForLongKeepsItsBuffersAndHoldsNoMoreOnceUncovered) {
    bool isCovered = false;
    Engine::System<DrawHooks>().IsScreenCovered = [&] { return isCovered; };
    const auto drawFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Draw();
            Engine::Current().Idle();
        }
    };
    drawFrames(1);
    const double before = HeapInUse();
    // As popups come and go over the board, each covering it for longer than its buffers would wait unused.
    for (int popup = 0; popup < 3; ++popup) {
        isCovered = true;
        drawFrames(30);
        isCovered = false;
        drawFrames(1);
    }
    // Its buffers are 150 kB; let go and made again, the GL library held as much again beside the new ones.
    EXPECT_LT(HeapInUse() - before, 40e3);
    EXPECT_THAT(Picture.At(SIZE.x / 2, SIZE.y / 2), IsAbout(WHITE)) << "the floor is drawn again";
}

/// Grids of many small triangles from their corner at the renderer's node, nearly all beyond the camera's view, so
/// that few indices are drawn.
class GridTest : public RendererTest {
protected:
    static constexpr int SIDE = 300;

    /// Its vertices a quarter of a unit apart, or closer.
    static std::shared_ptr<Mesh> MakeGrid(int side = SIDE, float spacing = 0.25f) {
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        const auto next = static_cast<uint32_t>(side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const auto corner = static_cast<uint32_t>(vertices.size());
                vertices.push_back({.Position = Vec3(column, 0, row) * spacing});
                if (row + 1 < side && column + 1 < side) {
                    indices.insert(indices.end(),
                                   {corner, corner + next, corner + 1, corner + 1, corner + next, corner + next + 1});
                }
            }
        }
        return std::make_shared<Mesh>(std::move(vertices), indices);
    }

    Ref<MeshRenderer> AddGrid(Vec3 position, Color32 color, std::shared_ptr<Mesh> grid) {
        const auto renderer = AddCube(position, color);
        renderer->SetMesh(std::move(grid));
        renderer->OwnMaterial().Shader = Shader::Unlit;
        renderer->OwnMaterial().Color = Color::White();
        return renderer;
    }

    void DrawFor(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FRAME_SECONDS); ++frame) {
            RunFrames();
            Draw();
            Engine::Current().Idle();
        }
    }
};

TEST_F(GridTest, APlacedMeshIsHeldOnTheDeviceAlone) {
    const auto grid = MakeGrid();
    Draw();
    const double before = HeapInUse();
    AddGrid({-3, 1, -3}, RED, grid);
    Draw();
    const double perVertex = (HeapInUse() - before) / (SIDE * SIDE);
    EXPECT_THAT(At(-2.5f, -2.5f), IsAbout(RED));
    // The device's copy takes 40 bytes a vertex, and a second one as many again.
    EXPECT_LT(perVertex, 75);
}

// As when a city's scenery is placed beside the last one's, which then goes.
TEST_F(GridTest, TheRoomOfWhatWentFromBesideWhatStaysLeavesTheDeviceOnceItHasStoodUnused) {
    const auto grid = AddGrid({-3, 1, -3}, GREEN, MakeGrid());
    Draw();
    // Each is scenery, which lies in a batch of its own.
    AddGrid({-5, 1, -5}, RED, MakeGrid(100, 0.02f));
    Draw();
    grid->GetNode().SetActive(false);
    DrawFor(1);
    const double before = HeapInUse();
    DrawFor(MeshWorld::SPARSE_PATIENCE - 2);
    EXPECT_LT(before - HeapInUse(), 1e6) << "kept for a while, as for what comes next";
    // Nor in frames that have enough to do, such as a popup's showing.
    Engine::Current().HoldDeferrableWork(RoundToInt(3 / FRAME_SECONDS));
    DrawFor(2);
    EXPECT_LT(before - HeapInUse(), 1e6) << "placed anew while deferrable work was held";
    DrawFor(2);
    // Its 3.6 MB on the device.
    EXPECT_GT(before - HeapInUse(), 3e6);
    EXPECT_THAT(At(-4.5f, -4.5f), IsAbout(RED)) << "what stays is drawn from its new place";
    EXPECT_THAT(At(-2.5f, -2.5f), IsAbout(WHITE));

    grid->GetNode().SetActive(true);
    Draw();
    EXPECT_THAT(At(-2.5f, -2.5f), IsAbout(GREEN)) << "and what comes back has its room again";
    EXPECT_THAT(At(-4.5f, -4.5f), IsAbout(RED));
}

TEST_F(RendererTest, AModelsPictureGoesWithTheDetailThatTheCameraShowsOfIt) {
    Texture::SetScreenDensity(1);
    const auto texture = Texture::Decode(Bitmap({400, 400}, WHITE).EncodePng());
    Stage->Find("Floor")->Get<MeshRenderer>()->OwnMaterial().SetTexture("_BaseMap", texture);
    // Forty texels to a unit of the floor, and ten pixels.
    Draw();
    EXPECT_EQ(texture->Halvings(), 2);
    Eye->OrthographicSize = 1;
    Draw();
    RunUntil([&] { return texture->Halvings() == 0; });
    EXPECT_THAT(At(0, 0), IsAbout(WHITE));
}

TEST_F(RendererTest, LightmapsAndFogTintWhatIsLit) {
    RenderSettings& settings = RenderSettings::Current();
    const auto floor = Stage->Find("Floor")->Get<MeshRenderer>();
    floor->OwnMaterial().Shader = Shader::Unlit;
    floor->LightmapIndex = 0;
    settings.Lightmaps = {{std::make_shared<Texture>(Bitmap({1, 1}, GREEN))}};
    settings.Fog = {.Enabled = true, .Color = RED.ToColor(), .Start = 10, .End = 50, .Density = 0.04f};
    const std::map<FogMode, uint8_t> veils = {
        {FogMode::Linear, 64}, {FogMode::Exponential, 140}, {FogMode::ExponentialSquared, 121}};
    for (const auto [mode, veil] : veils) {
        settings.Fog.Mode = mode;
        Draw();
        EXPECT_THAT(At(0, 0), IsAbout(Color32{veil, static_cast<uint8_t>(255 - veil), 0})) << EnumName(mode);
    }
}

TEST_F(RendererTest, ATargetKeepsItsAlphaAndIsDrawnWhileTheScreenIsCovered) {
    Stage->Find("Floor")->SetActive(false);
    AddCube({0, 1, 4}, RED);
    AddCube({0, 1, -4}, {0, 255, 0, 128});
    Eye->BackgroundColor = Color::Clear();
    Eye->Target = std::make_shared<RenderTarget>(Vec2i(64, 64));
    Build(R"({"Camera": {"BackgroundColor": "#0000FF"}})");
    Engine::System<DrawHooks>().IsScreenCovered = [] { return true; };
    Draw();

    EXPECT_THAT(Picture.At(5, 5), IsAbout(Color32{0, 0, 0}));
    const Bitmap drawn = Eye->Target->ReadPixels();
    EXPECT_THAT(drawn.At(32, 16), IsAbout(RED));
    EXPECT_THAT(drawn.At(32, 48), IsAbout(Color32{0, 255, 0, 128}));
    EXPECT_EQ(drawn.At(5, 5).A, 0);
}

TEST_F(RendererTest, AHeldPictureStaysUntilTheHoldEnds) {
    const Ref<MeshRenderer> cube = AddCube({2, 1, 3}, RED);
    std::optional<PictureHold> hold;
    hold.emplace();
    // Without a picture yet, the frame is drawn.
    Draw();
    EXPECT_THAT(At(2, 3), IsAbout(RED));
    cube->SetColor(GREEN.ToColor());
    Stage->Find("Floor")->SetActive(false);
    Draw();
    EXPECT_THAT(At(2, 3), IsAbout(RED));
    EXPECT_THAT(At(-2, -3), IsAbout(WHITE));
    EXPECT_EQ(Renderer::DrawCalls(), 0);

    hold.reset();
    Draw();
    EXPECT_THAT(At(2, 3), IsAbout(GREEN));
    EXPECT_THAT(At(-2, -3), IsAbout(BLUE));
}

TEST_F(RendererTest, ALaterCameraDrawsOverAnEarlierOneWithinItsViewport) {
    Build(R"({"layer": "Map", "MeshRenderer": {"Shape": "Sphere", "Material": {"Shader": "Unlit", "Color": "#FF0000"}},
              "children": [{"position": [0, 0, -3],
                            "Camera": {"Order": 1, "Clear": "Depth", "Layers": ["Map"], "Viewport": [0, 0.5, 1, 0.5]}}]})");
    for (const DrawQuality quality : {DrawQuality::Play, DrawQuality::Best}) {
        Draw(quality);
        EXPECT_THAT(At(0, 4), IsAbout(RED));
        EXPECT_THAT(At(3, 4), IsAbout(WHITE));
        EXPECT_THAT(At(0, -4), IsAbout(WHITE));
    }
}

// A popup such as the map lies before a camera of its own that clears the whole screen: what the board's camera would
// draw beneath it is wiped, so it is not drawn, yet its pictures stay in use.
TEST_F(RendererTest, ACameraThatClearsTheWholeScreenLeavesTheEarlierOnesUndrawn) {
    AddCube({2, 1, 3}, RED);
    const Ref<Node> map = Build(R"({"layer": "Map",
        "MeshRenderer": {"Shape": "Sphere", "Material": {"Shader": "Unlit", "Color": "#FF0000"}},
        "children": [{"position": [0, 0, -3], "Camera": {"Order": 1, "Layers": ["Map"], "BackgroundColor": "#00FF00"}}]})");
    Eye->SetEnabled(false);
    Draw();
    const int alone = Renderer::Triangles();
    Eye->SetEnabled(true);
    Draw();
    EXPECT_EQ(Renderer::Triangles(), alone);
    EXPECT_THAT(Picture.At(2, 2), IsAbout(GREEN));
    EXPECT_THAT(Picture.At(SIZE.x / 2, SIZE.y / 2), IsAbout(RED));

    map->GetInChildren<Camera>()->Viewport = {Vec2(0, 0.5f), Vec2(1, 0.5f)};
    Draw();
    EXPECT_GT(Renderer::Triangles(), alone);
}

TEST_F(RendererTest, ATrailFollowsItsNodeAndFades) {
    const auto trail = Build(R"({"position": [-4, 1, 0], "TrailRenderer": {"StartWidth": 1, "EndWidth": 1,
                                 "StartColor": "#FF0000", "EndColor": "#FF0000"}})")
                           ->Get<TrailRenderer>();
    const auto goTo = [&](float x, bool isEmitting) {
        trail->Emitting = isEmitting;
        trail->GetNode().SetPosition({x, 1, 0});
        RunFrames();
    };
    goTo(-4, true);
    goTo(-2, true);
    goTo(0, false);
    goTo(2, true);
    goTo(4, true);
    Draw();
    EXPECT_THAT(At(-3, 0), IsAbout(RED));
    EXPECT_THAT(At(0, 0), IsAbout(WHITE));
    EXPECT_THAT(At(3, 0), IsAbout(RED));

    trail->Emitting = false;
    RunFor(1);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(RendererTest, ALineClosesItsLoopInItsNodesSpaceAndABillboardFacesTheCamera) {
    Build(R"({"position": [2, 1, 0], "LineRenderer": {"StartWidth": 1, "EndWidth": 1, "StartColor": "#FF0000",
              "EndColor": "#FF0000", "UseWorldSpace": false, "Loop": true,
              "Positions": [[-2, 0, -4], [2, 0, -4], [2, 0, 4], [-2, 0, 4]]}})");
    Eye->IsMain = true;
    // Left as it stands, this quad would be seen edge-on.
    Build(R"({"position": [-3, 1, 0], "FaceCamera": {},
              "MeshRenderer": {"Shape": "Quad", "Material": {"Shader": "Unlit"}}})")
        ->Get<MeshRenderer>()
        ->SetColor(GREEN.ToColor());
    RunFrames();
    Draw();
    EXPECT_THAT(At(4, 0), IsAbout(RED));
    EXPECT_THAT(At(0, 0), IsAbout(RED));
    EXPECT_THAT(At(2, 0), IsAbout(WHITE));
    EXPECT_THAT(At(-3, 0.25f), IsAbout(GREEN));
}

using ModelTest = EngineTest;

TEST_F(ModelTest, PartsAreFoundByNameAndADamagedFileIsRefused) {
    const auto pawn = Build(R"({"MeshRenderer": {"Model": "test/pieces", "Part": "Pawn"}})")->Get<MeshRenderer>();
    EXPECT_NEAR(pawn->WorldBounds().Max().y, 1.09f, 0.01f);
    EXPECT_EQ(pawn->SharedMaterial()->Shader, Shader::Glossy);
    EXPECT_THROW(Build(R"({"MeshRenderer": {"Model": "test/pieces", "Part": "Queen"}})"), AssetError);

    std::string bytes = Resources().Get<TextAsset>("test/pieces.glb")->Bytes;
    AddAsset("short.glb", bytes.substr(0, bytes.size() / 2));
    std::fill(bytes.begin() + bytes.find("BIN") + 4, bytes.end(), '\x7F');
    AddAsset("stray.glb", bytes);
    EXPECT_THROW(Resources().Find<Model>("stray"), AssetError);
    EXPECT_THROW(Resources().Find<Model>("short"), AssetError);
}

} // namespace
} // namespace kelmora
