/*
 * Exercises the services that hand out pictures, areas and themes, and the component that merges
 * baked lightmaps into a scene. AssetServiceTest installs the content services anew for every
 * test; files in the data folder, assets added by a test and the scripted server decide what a
 * load finds. A picture that cannot be had comes back as null, while a list with a repeated tile
 * throws. LightmapTest works on the scene's shared render settings, where the place of a map
 * decides the index a renderer ends up with.
 */
#include "content/addressables/impl/addressable_service.hpp"
#include "content/assets/impl/asset_service.hpp"
#include "content/lighting/template_lightmap_data.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/content/content_test.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;

std::string Png(int width) {
    return Bitmap({width, 1}).EncodePng();
}

class AssetServiceTest : public ContentTest {
protected:
    AssetServiceTest() { Install(); }

    static IQuizAssetService& Quiz() { return *Services::Get<IQuizAssetService>(); }
    static auto Theme(ThemeName name) { return Services::Get<IThemeService>()->GetTheme<MiniGameTheme>(name); }
};

TEST_F(AssetServiceTest, FindsTheShippedPictures) {
    const auto missions = Services::Get<IMissionAssetService>();
    std::set<std::string> icons;
    for (const auto& goal : Enumerators<GoalType>) {
        icons.insert(Require(Await(missions->LoadSpriteForGoal(goal.Value))).Name());
    }
    EXPECT_EQ(icons.size(), 6u);

    const auto info = Services::Get<IInfoPopupImageAssetService>();
    EXPECT_NE(Await(info->LoadSpriteForInfoType(InfoImageType::NoNetwork)), nullptr);
    EXPECT_EQ(Await(info->LoadSpriteForInfoType(InfoImageType::None)), nullptr);

    // A tile without a picture stays in the result with a null value: at would throw for a missing
    // key, so the check on {40, 0} needs the key to be there.
    const MapTiles tiles = Await(Quiz().LoadMapTiles({{4, 5}, {8, 5}, {40, 0}}));
    EXPECT_EQ(tiles.at({4, 5})->Name(), "4_5");
    EXPECT_NE(tiles.at({8, 5}), nullptr);
    EXPECT_EQ(tiles.at({40, 0}), nullptr);
    EXPECT_THROW(Await(Quiz().LoadMapTiles({{1, 1}, {1, 1}})), std::invalid_argument);
}

TEST_F(AssetServiceTest, TheTiledMapHasAddressesOfItsOwn) {
    AddAsset("MapTiled[3,5].png", Png(2));
    const auto assets = std::make_shared<AssetService>(std::make_shared<AddressableService>());
    // The first number in the address is the first coordinate: the file for [3,5] serves {3, 5}
    // and leaves {5, 3} null.
    const MapTiles tiles = Await(assets->LoadTiles({{3, 5}, {5, 3}}));
    EXPECT_NE(tiles.at({3, 5}), nullptr);
    EXPECT_EQ(tiles.at({5, 3}), nullptr);
    EXPECT_THROW(Await(assets->LoadTiles({{3, 5}, {3, 5}})), std::invalid_argument);
}

TEST_F(AssetServiceTest, AShippedFlagIsKeptUntilTheQuizEndsAndAFileWinsOverIt) {
    EXPECT_TRUE(Await(Quiz().IsFlagCachedAsync("Us")));
    EXPECT_NE(Await(Quiz().LoadCachedOutlineAsync("Us")), nullptr);
    // The question and one of its options may show the same flag.
    const std::weak_ptr<Texture> flag = Await(Quiz().LoadCachedFlagAsync("Us"));
    EXPECT_EQ(Await(Quiz().LoadCachedFlagAsync("Us")), flag.lock());
    // The test keeps just a weak pointer, so a flag still alive after a frame is held elsewhere.
    // Unloading the quiz assets has to drop that last owner.
    RunFrames();
    EXPECT_FALSE(flag.expired());
    Quiz().UnloadQuizAssets();
    EXPECT_TRUE(flag.expired());
    EXPECT_FALSE(Logged.Has("Failed to unload"));

    Files::Replace(Data("locations/Us/flag.png"), Png(3));
    EXPECT_EQ(Await(Quiz().LoadCachedFlagAsync("Us"))->Width(), 3);
}

TEST_F(AssetServiceTest, OnlyBytesThatDecodeCountAsAPicture) {
    Server.Answer("200 OK", "<html>Sign in to this network</html>");
    EXPECT_EQ(Await(Quiz().DownloadOutlineAsync("X K", "xk.png")), nullptr);
    EXPECT_FALSE(fs::exists(Data("locations/XK/outline.png")));

    // A PNG opens with an 8 byte signature and a 25 byte header chunk, 33 bytes together, so 30
    // bytes end inside that chunk. The file exists but must not count as cached.
    Files::Replace(Data("locations/XK/outline.png"), Png(3).substr(0, 30));
    EXPECT_FALSE(Await(Quiz().IsOutlineCachedAsync("X K")));
    EXPECT_EQ(Await(Quiz().LoadCachedOutlineAsync("X K")), nullptr);

    // The broken file still lies at the target path. The download notes that and replaces it, so
    // the later load, with the space left out of the code, reads the picture of width 5.
    Server.Answer("200 OK", Png(5));
    EXPECT_EQ(Await(Quiz().DownloadOutlineAsync("X K", "xk.png"))->Width(), 5);
    EXPECT_TRUE(Logged.Has("Path was already cached: "));
    EXPECT_TRUE(Await(Quiz().IsOutlineCachedAsync("X K")));
    EXPECT_EQ(Await(Quiz().LoadCachedOutlineAsync("XK"))->Width(), 5);
}

TEST_F(AssetServiceTest, ACountryCodeCannotLeaveItsFolder) {
    Server.Answer("200 OK", Png(5));
    // Dropping the space turns ". ." into "..", so the code has to be judged without its spaces.
    // The length 3 keeps the zero byte inside the string, which would otherwise end after the a.
    const std::vector<std::string> codes = {"", "..", ". .", ".", "../up", "a\\b", {"a\0b", 3}, Data("absolute")};
    for (const std::string& code : codes) {
        EXPECT_EQ(Await(Quiz().DownloadFlagAsync(code, "flag.png")), nullptr) << code;
        EXPECT_EQ(Await(Quiz().LoadCachedFlagAsync(code)), nullptr) << code;
        EXPECT_FALSE(Await(Quiz().IsFlagCachedAsync(code))) << code;
    }
    EXPECT_TRUE(fs::is_empty(Data("")));
}

TEST_F(AssetServiceTest, AnAvatarThatFailedToLoadDoesNotExist) {
    const auto avatars = Services::Get<IAvatarAssetService>();
    EXPECT_EQ(Await(avatars->LoadAvatarAsync("nobody")), nullptr);
    EXPECT_FALSE(Await(avatars->AvatarExists("nobody")));
    EXPECT_FALSE(Await(avatars->AvatarExists(" ")));

    EXPECT_TRUE(Await(avatars->AvatarExists("player_avatar_07")));
    EXPECT_EQ(Await(avatars->LoadAvatarAsync("player_avatar_07"))->Name(), "player_avatar_07");
    EXPECT_TRUE(avatars->LoadAvatarAsync("player_avatar_07").IsDone());
}

TEST_F(AssetServiceTest, AnAreaAndItsIconsComeFromItsBundle) {
    Start();
    const auto areas = Services::Get<IAreaAssetService>();
    const Ref<Node> area = Await(areas->LoadAreaAsync(1));
    RunFrames(2);
    EXPECT_EQ(area->Name(), "Area_1");
    EXPECT_TRUE(Bundles().IsLoaded("core"));

    std::shared_ptr<Sprite> icon;
    // The callback has to run before the call returns, as the icon is read on the next line.
    Services::Get<IUpgradeAssetService>()->LoadUpgradeCardIcon(1, 4, [&](auto sprite) { icon = sprite; });
    EXPECT_EQ(Require(icon).Name(), "Icon_1_4");
    EXPECT_NE(Services::Get<IUpgradeAssetService>()->LoadUpgradeCardIconResource(3, 0), nullptr);
    EXPECT_NE(areas->LoadAreaBackgroundFromResources(3), nullptr);
    EXPECT_EQ(areas->LoadAreaNameImageFromResources(9), nullptr);

    areas->UnloadArea(1);
    RunFrames();
    EXPECT_FALSE(area);
    EXPECT_FALSE(Bundles().IsLoaded("area_1"));

    Server.Answer("404 Not Found");
    // Kept unawaited, so that the download is still under way when it is asked about. The failure
    // then arrives as an empty reference, not as an exception.
    const auto unreachable = areas->LoadAreaAsync(2);
    EXPECT_TRUE(areas->IsDownloading(2));
    EXPECT_FALSE(Await(unreachable));
}

TEST_F(AssetServiceTest, EachThemeRequestEndsWithItsOwnResult) {
    for (const auto& name : Enumerators<ThemeName>) {
        // Both requests start before either is awaited, and both must end with the same theme
        // object.
        const auto first = Theme(name.Value);
        const auto second = Theme(name.Value);
        EXPECT_EQ(Require(Await(first)).ThemeName, name.Value);
        EXPECT_EQ(Await(second), Await(first));
    }
    EXPECT_FALSE(Logged.Has("Failed to unload"));

    AddAsset("Theme/Purple.json", "{");
    EXPECT_EQ(Await(Theme(ThemeName::Purple)), nullptr);
    EXPECT_TRUE(Logged.Has("Failed to load theme Theme/Purple with error Something went wrong."));
    EXPECT_EQ(Await(Theme(ThemeName::Purple)), nullptr);

    AddAsset("Theme/Pink.json", Resources().Get<TextAsset>("Theme/Default")->Bytes);
    EXPECT_NE(Await(Theme(ThemeName::Pink)), nullptr);
}

class LightmapTest : public EngineTest {
protected:
    using Maps = std::vector<std::shared_ptr<Texture>>;

    static std::shared_ptr<Texture> NewMap() { return std::make_shared<Texture>(Bitmap({1, 1})); }

    /// With a renderer that uses the last lightmap.
    Ref<TemplateLightmapData> Make(Maps colors, Maps directions) {
        const Ref<Node> node = Node::Create("Area");
        return node->Add<TemplateLightmapData>([&](TemplateLightmapData& data) {
            data.rendererInfo = {{node->Add<MeshRenderer>(), static_cast<int>(colors.size()) - 1, {2, 2, 0, 1}}};
            data.lightInfo = {{node->Add<Light>(), 2, 1}};
            data.lightmaps = colors;
            data.lightmapsDir = directions;
        });
    }
};

TEST_F(LightmapTest, AddsOnlyTheMapsThatTheSceneLacks) {
    RenderSettings& scene = RenderSettings::Current();
    const auto shared = NewMap();
    scene.Lightmaps = {{shared}, {NewMap()}, {shared}};

    // One map is new, so three become 4. The shared one already stands at 0 and 2, and the
    // renderer's own index 1 is turned into 2, the later place.
    const auto first = Make({NewMap(), shared}, {NewMap(), NewMap()});
    EXPECT_EQ(scene.Lightmaps.size(), 4u);
    EXPECT_EQ(scene.LightmapMode, LightmapsMode::Directional);
    EXPECT_EQ(first->rendererInfo[0].renderer->LightmapIndex, 2);
    EXPECT_EQ(first->rendererInfo[0].renderer->LightmapScaleOffset, Vec4(2, 2, 0, 1));
    EXPECT_EQ(first->lightInfo[0].light->BakingOutput.BakeType, LightmapBakeType::Baked);

    scene.Lightmaps.clear();
    AddAsset("scenes/Next.scene.json", "{}");
    // The data outlives the scene load and adds its two maps to the emptied list, so the
    // renderer's index is 1 again. Once disabled it no longer reacts.
    Scenes::Load({"Next"});
    EXPECT_EQ(first->rendererInfo[0].renderer->LightmapIndex, 1);
    first->SetEnabled(false);
    scene.Lightmaps.clear();
    Scenes::Load({"Next"});
    EXPECT_TRUE(scene.Lightmaps.empty());
}

TEST_F(LightmapTest, DirectionMapsNeedAPlaceEachAndTheModeNeedsThemAll) {
    const RenderSettings& scene = RenderSettings::Current();
    Make({NewMap(), NewMap()}, {NewMap()});
    EXPECT_EQ(scene.Lightmaps.at(0).DirectionMap, nullptr);
    EXPECT_EQ(scene.LightmapMode, LightmapsMode::NonDirectional);

    // The two maps from before hold places 0 and 1, so place 2 is the first of these. It has its
    // direction map, but its neighbour lacks one, which keeps the mode non-directional.
    Make({NewMap(), NewMap()}, {NewMap(), nullptr});
    EXPECT_NE(scene.Lightmaps.at(2).DirectionMap, nullptr);
    EXPECT_EQ(scene.LightmapMode, LightmapsMode::NonDirectional);
}

} // namespace
} // namespace kelmora
