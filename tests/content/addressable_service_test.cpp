/*
 * Loads sprites, textures, data assets and scenes through an AddressableService and checks who
 * gets an answer, in what order, and how long the result stays. LoadSprite queues a load whose
 * answer arrives in Answers some frames later, so tests run frames before they look, while tasks
 * are driven by Await. Log messages tell whether an address was read or came from the cache. What
 * several callers asked for is given up by one unload from each.
 */
#include "content/addressables/impl/addressable_service.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

class AddressableServiceTest : public EngineTest {
protected:
    void LoadSprite(const std::string& address) {
        Loader->LoadSprite(address,
                           [this](const auto& sprite) { Answers.push_back(sprite ? sprite->Name() : "none"); });
    }

    std::shared_ptr<AddressableService> Loader = std::make_shared<AddressableService>();
    std::vector<std::string> Answers;
};

TEST_F(AddressableServiceTest, SpritesLoadInTurnAndAFailedOneAnswersOnlyItsRepeat) {
    for (const char* address : {"kit/coin", "missing", "kit/star", "kit/coin", "missing"}) {
        LoadSprite(address);
    }
    RunFrames(8);
    // The first request for the missing sprite gets no answer at all; its repeat gets a null one,
    // recorded as none. Both repeats, of kit/coin and of missing, come from the cache.
    EXPECT_THAT(Answers, ElementsAre("coin", "star", "coin", "none"));
    EXPECT_EQ(Logged.Count("from cache"), 2);
}

TEST_F(AddressableServiceTest, ASpriteLoadWaitsForNoLoadByTask) {
    const auto star = Loader->LoadSpriteAsync("kit/star");
    const auto outline = Loader->LoadTextureAsync("CountryOutlines/FR.png");
    LoadSprite("kit/coin");
    RunFrames(8);
    EXPECT_TRUE(star.IsDone() && outline.IsDone());
    EXPECT_THAT(Answers, ElementsAre("coin"));
}

TEST_F(AddressableServiceTest, ASpriteThatTwoHoldersShareStaysUntilBothLetGo) {
    // Weak, so that the test does not itself hold the sprite whose release it watches.
    std::weak_ptr<Sprite> coin;
    for (int holder = 0; holder < 2; ++holder) {
        Loader->LoadSprite("kit/coin", [&](const auto& sprite) { coin = sprite; });
    }
    RunFrames(4);
    Loader->UnloadSprite("kit/coin");
    EXPECT_FALSE(coin.expired());
    EXPECT_TRUE(Await(Loader->IsCachedAsync("kit/coin")));
    EXPECT_FALSE(Logged.Has("Unloaded sprite kit/coin"));

    Loader->UnloadSprite("kit/coin");
    EXPECT_TRUE(coin.expired());
    EXPECT_EQ(Logged.Count("Unloaded sprite kit/coin"), 1);
    EXPECT_FALSE(Logged.Has("Failed to unload"));
    Loader->UnloadSprite("kit/coin");
    EXPECT_EQ(Logged.Count("Failed to unload kit/coin"), 1);

    // Let go of by everyone, the address is read anew.
    LoadSprite("kit/coin");
    RunFrames(2);
    EXPECT_THAT(Answers, ElementsAre("coin"));
    // The one hit is that of the second holder above; the load after the last unload adds none.
    EXPECT_EQ(Logged.Count("from cache"), 1);
}

TEST_F(AddressableServiceTest, ACallbackMayQueueAnotherLoadAndMayFail) {
    Loader->LoadSprite("kit/coin", [this](const auto&) {
        LoadSprite("kit/star");
        // The throw comes after the star was queued: that load still has to be answered, and the
        // error goes to the unhandled ones instead of stopping the queue.
        throw std::runtime_error("oops");
    });
    RunFrames(6);
    EXPECT_THAT(Answers, ElementsAre("star"));
    EXPECT_THAT(Logged.TakeUnhandled(), ElementsAre("oops"));
}

TEST_F(AddressableServiceTest, KeepsWhatItLoadedUntilTheUnload) {
    const std::string address = "CountryOutlines/FR.png";
    // The result of Await is dropped at once, so from here the loader alone keeps the texture
    // alive.
    const std::weak_ptr<Texture> texture = Await(Loader->LoadTexture(address));
    RunFrames();
    EXPECT_EQ(texture.lock()->Name(), address);
    EXPECT_TRUE(Await(Loader->IsCachedAsync(address)));
    Loader->UnloadTexture(address);
    EXPECT_TRUE(texture.expired());

    AddAsset("numbers.json", "[1, 2]");
    EXPECT_THAT(Await(Loader->LoadFromJson<std::vector<int>>("numbers")), ElementsAre(1, 2));
    // A JSON file is parsed for its caller, and its address is not cached.
    EXPECT_FALSE(Await(Loader->IsCachedAsync("numbers")));
}

TEST_F(AddressableServiceTest, AnAddressIsReadAnewOnceItsDependenciesAreDeleted) {
    const auto france = Await(Loader->LoadTexture("CountryOutlines/FR.png"));
    const auto chile = Await(Loader->LoadTexture("CountryOutlines/CL.png"));
    Loader->DeleteDependencies("CountryOutlines/FR.png");
    // france still holds the first texture, so the new one cannot sit at the same address and pass
    // for it.
    EXPECT_NE(Await(Loader->LoadTexture("CountryOutlines/FR.png")), france);
    EXPECT_EQ(Await(Loader->LoadTexture("CountryOutlines/CL.png")), chile);
}

TEST_F(AddressableServiceTest, EachLoadFailsInItsOwnWay) {
    EXPECT_THROW(Await(Loader->LoadTexture("missing")), AssetError);
    EXPECT_THROW(Await(Loader->LoadTemplate("missing")), AssetError);
    EXPECT_THROW(Await(Loader->LoadFromJson<int>("missing")), AssetError);
    EXPECT_EQ(Await(Loader->LoadTextureAsync("missing")), nullptr);
    EXPECT_EQ(Await(Loader->LoadSpriteAsync("missing")), nullptr);
    EXPECT_FALSE(Await(Loader->KeyExists("missing")));

    const auto request = [this] {
        Loader->LoadDataAsset<Material>(
            "missing", [this](const auto& asset) { Answers.push_back(asset ? "some" : "none"); },
            [this](const auto& address, const auto& reason) { Answers.push_back(address + ": " + reason); });
    };
    request();
    RunFrames(2);
    // Asked again after the failure, the loader answers at once, before another frame, and through
    // the success callback with null.
    request();
    EXPECT_THAT(Answers, ElementsAre("missing: Something went wrong.", "none"));

    Loader->LoadDataAsset<MiniGameTheme>("Theme/Pink", [](const auto&) {});
    RunFrames(2);
    // The address is cached as a MiniGameTheme by now, and asking for it as another type throws
    // from the call itself.
    EXPECT_THROW(Loader->LoadDataAsset<Material>("Theme/Pink", [](const auto&) {}), std::bad_cast);
}

TEST_F(AddressableServiceTest, CallersShareOneSceneLoad) {
    AddAsset("scenes/Extra.scene.json", "{}");
    std::vector<Ref<Scene>> scenes;
    for (const char* address : {"Extra", "Extra", "Missing"}) {
        Loader->LoadScene(address, [&](Ref<Scene> scene) { scenes.push_back(scene); });
    }
    const auto status = Loader->GetDownloadStatus("Extra");
    const auto failure = Loader->GetDownloadStatus("Missing");
    EXPECT_EQ(status->Status(), PendingTaskStatus::Pending);
    RunFor(0.2);

    // Two answers for three requests: both callers of Extra get one and the same scene, and the
    // failed load calls nobody back.
    EXPECT_THAT(scenes, ElementsAre(Scenes::Get({"Extra"}), status->Result()));
    EXPECT_EQ(failure->Status(), PendingTaskStatus::Failed);
    EXPECT_EQ(Loader->GetDownloadStatus("Missing"), nullptr);

    // Each caller lets go of it once; the second takes it away.
    int unloads = 0;
    for (int caller = 0; caller < 2; ++caller) {
        Loader->UnloadScene("Extra", [&] { ++unloads; });
        RunFrames(2);
        EXPECT_EQ(unloads, caller + 1);
        EXPECT_EQ(static_cast<bool>(scenes.at(0)), caller == 0);
    }
}

TEST_F(AddressableServiceTest, TakesOnlyAnAbsoluteRemotePath) {
    // No scheme, an empty one, no host and a space inside: each is refused with one log line.
    for (const char* url : {"", "bundles/1", "://host", "https://", "https://a b"}) {
        Loader->SetRemoteLoadPath(url);
    }
    EXPECT_EQ(Logged.Count("Invalid URL"), 5);
    Loader->SetRemoteLoadPath("https://example.com/content");
    RunUntil([&] { return Logged.Has("Addressables reinitialized with new RemoteLoadPath"); });
    EXPECT_EQ(Addressables::RemoteLoadPath(), "https://example.com/content");
}

} // namespace
} // namespace kelmora
