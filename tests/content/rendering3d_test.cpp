/*
 * Drives the service that shows one 3D model at a time and renders it into a texture.
 * Rendering3DTest stays with objects, cameras and logged messages, where a frame has to pass
 * before an unloaded model is really gone. RenderedModelTest runs the whole game instead and reads
 * pixels back, to judge what is actually seen. Both go through Models(), so the model and texture
 * left by one load are what the next load meets.
 */
#include "content/rendering3d/cloud_transition_rendered3d_object.hpp"
#include "content/rendering3d/rendered3d_texture.hpp"
#include "content/rendering3d/rendered3d_trunk.hpp"
#include "content/rendering3d/rendering3d_module_installer.hpp"
#include "content/rendering3d/suitcase_rendered3d_object.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/services/services.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/ui_test.hpp"
#include "ui/transitions/transition_service.hpp"

namespace kelmora {
namespace {

using enum RenderCameraType;
using enum RenderOutputType;
using enum RenderedType;

IRendering3DService& Models() {
    return *Services::Get<IRendering3DService>();
}

class Rendering3DTest : public UiTest {
protected:
    Rendering3DTest() {
        Rendering3DModuleInstaller::Install();
        Rendering3DModuleInstaller::Initialise();
        RunFrames();
    }
};

TEST_F(Rendering3DTest, HoldsOneModelAtATime) {
    const auto trunk = Models().Load(TrunkDailyIcon, Orthographic, Sqr300);
    const auto square = Models().CurrentRenderTexture();
    // Sqr300 gives a texture of 480 pixels a side, whatever its name suggests.
    EXPECT_EQ(square->Size(), Vec2i(480));
    EXPECT_TRUE(Camera::All().at(0)->Orthographic);
    // The type already loaded is returned as it is; the new camera and output are ignored, as the
    // unchanged square texture shows. A refused type leaves it in place too.
    EXPECT_EQ(Models().Load(TrunkDailyIcon, Perspective, Overlay), trunk);
    EXPECT_THROW(Models().Load(None, Perspective, Overlay), std::invalid_argument);
    EXPECT_EQ(Models().CurrentRenderTexture(), square);

    const auto airplane = Models().Load(AirplaneTransition, Perspective, Overlay);
    RunFrames();
    EXPECT_FALSE(trunk);
    EXPECT_TRUE(Logged.Has("Automatically unloaded TrunkDailyIcon to load AirplaneTransition"));
    EXPECT_EQ(Models().CurrentRenderTexture()->Size(), Screen::Size());
    EXPECT_FALSE(Camera::All().at(0)->Orthographic);

    Models().Unload();
    EXPECT_THROW(Models().Unload(), std::logic_error);
    RunFrames();
    EXPECT_FALSE(airplane);
    EXPECT_TRUE(Camera::All().empty());
}

TEST_F(Rendering3DTest, AHundredLoadsLeaveNothingBehind) {
    constexpr std::array TYPES = {Passport, AirplaneTransition, TrunkDailyIcon, TrunkDailyOverlay,
                                  AreaCompleteAirplane};
    std::vector<std::weak_ptr<RenderTarget>> textures;
    for (int i = 0; i < 100; ++i) {
        // Five types in turn, so no load asks for the type already shown and gets the old model
        // back.
        Models().Load(TYPES[i % TYPES.size()], Perspective, Overlay);
        textures.push_back(Models().CurrentRenderTexture());
        RunFrames();
    }
    Models().Unload();
    RunFrames();
    // The next load frees the texture before it, which makes 99. The last one is still held after
    // Unload, since no load follows.
    EXPECT_EQ(std::ranges::count_if(textures, &std::weak_ptr<RenderTarget>::expired), 99);
    EXPECT_EQ(Scenes::Find("Stage")->ChildCount(), 0);
}

TEST_F(Rendering3DTest, TheAirplaneHasItsOwnBannerForEachType) {
    const auto airplane = Models().Load(AirplaneTransition, Perspective, Overlay).As<CloudTransitionRendered3DObject>();
    const auto cloth = Scenes::Find("Cloth")->Get<MeshRenderer>()->SharedMaterial();
    for (const auto& banner : Enumerators<BannerType>) {
        airplane->SwapBannerTo(banner.Value);
        EXPECT_EQ(cloth->Picture->Name(), banner.Name);
    }
    airplane->SwapBannerTo(static_cast<BannerType>(40));
    EXPECT_EQ(cloth->Picture->Name(), "Distance");
}

TEST_F(Rendering3DTest, TheTrunkFidgetsEverySecondUntilItHides) {
    const auto trunk = Models().Load(TrunkDailyIcon, Orthographic, Sqr300).As<Rendered3DTrunk>();
    std::vector<std::string> states;
    // Attached before the next frame runs, so the first Idle is noted. Fidgets come at about 1 and
    // 2 seconds; a third would fall at 3, inside the wait that ends at 3.2, and Hide must prevent
    // it.
    trunk->Animator->StateEntered.Add([&](const std::string& state) { states.push_back(state); });
    trunk->StartFidget();
    RunFor(2.2);
    trunk->Hide();
    RunFor(1);
    EXPECT_THAT(states, testing::ElementsAre("Idle", "Fidget", "Idle", "Fidget", "Despawn"));
}

TEST_F(Rendering3DTest, AModelWhosePartsAreGoneOnlyWarns) {
    const auto node = Build(R"({"SuitcaseRendered3DObject": {"_particleSystems": ["Sparks"]}, "children": [
        {"name": "Sparks", "active": false, "ParticleSystem": {}, "Animator": {"States": {"Idle": {}}}}]})");
    const auto suitcase = node->Get<SuitcaseRendered3DObject>();
    EXPECT_TRUE(suitcase->Animator->GetBool("NextTrigger"));
    suitcase->Open();
    EXPECT_TRUE(node->Child(0)->ActiveSelf());

    // The animator and the sparks go with the child. Open and FireOpenTrigger then log one warning
    // each instead of failing.
    node->DestroyChildren();
    RunFrames();
    suitcase->Open();
    suitcase->FireOpenTrigger();
    EXPECT_EQ(Logged.Count("was destroyed: Are you a secret spam tapper?"), 2);
}

TEST_F(Rendering3DTest, APictureOfAModelTellsOfEachPress) {
    const auto picture = Show(R"({"RectTransform": {}, "RawImage": {"TakesTaps": true}, "Rendered3DTexture": {}})");
    int presses = 0;
    picture->Get<Rendered3DTexture>()->AddOnPointerDownListener(picture.Life(), [&] { ++presses; });
    Press(SCREEN_CENTER);
    EXPECT_EQ(presses, 1);
    Release();
    EXPECT_EQ(presses, 1);
}

class RenderedModelTest : public GameTest {
protected:
    RenderedModelTest() {
        Launch.FirstScene = "Test";
        Game().WaitUntil([] { return Scenes::Get({"Rendering3DScene"}).Get() != nullptr; });
    }

    /// The share of the texture that is solid.
    double Coverage(const std::shared_ptr<RenderTarget>& texture = Models().CurrentRenderTexture()) {
        Game().Capture();
        const Bitmap picture = texture->ReadPixels();
        const auto pixels = picture.Pixels();
        // Alpha must be exactly 255, so a half-transparent pixel does not count. In a texture of
        // 192 by 256 a result of 1 takes all 49152 pixels.
        return static_cast<double>(std::ranges::count(pixels, 255, &Color32::A)) / pixels.size();
    }
};

TEST_F(RenderedModelTest, TheAreasAirplaneIsAlsoSeenFromCloseBy) {
    Game().RunFrames(2);
    Models().Load(AreaCompleteAirplane, Perspective, Sqr300);
    Game().Wait(1.2);
    const auto closeUp = Resources().Get<RenderTarget>("rendering3d/close_up_texture");
    // Bounds on both sides: an empty picture and one filled to the edge both fail.
    EXPECT_THAT(Coverage(closeUp), testing::AllOf(testing::Gt(0.1), testing::Lt(0.9)));
}

TEST_F(RenderedModelTest, TheCloudsHideAllOfAnyScreenAndThenNoneOfIt) {
    for (const Vec2i size : {Vec2i(192, 256), Vec2i(108, 252)}) {
        Game().Resize(size);
        Game().RunFrames(2);
        const auto transitions = Services::Get<ITransitionService>();
        const auto clouds = std::make_shared<CloudTransitionContext>(BannerType::Asia);
        // One counter serves both signals: 1 means the clouds have closed, 2 that they have gone.
        int signals = 0;
        clouds->TransitionInCompleted.Add([&] { ++signals; });
        clouds->TransitionOutCompleted.Add([&] { ++signals; });
        transitions->TransitionIn(clouds);
        Game().RunFrames();
        EXPECT_EQ(Coverage(), 0);
        Game().WaitUntil([&] { return signals == 1; });
        EXPECT_EQ(Coverage(), 1);

        transitions->TransitionOut();
        // The picture has to be clear by this point; the completion signal is awaited separately,
        // so the next size starts after the transition has ended.
        Game().Wait(0.68);
        EXPECT_EQ(Coverage(), 0);
        Game().WaitUntil([&] { return signals == 2; });
    }
}

} // namespace
} // namespace kelmora
