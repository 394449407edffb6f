/*
 * Checks how asset bundles reach the data folder and stay usable there, and how the tools build
 * what the backend serves. A cache test sets the server's answer or a local backend first and then
 * calls Start, which seeds the shipped files and compares them with the manifest. The data folder
 * survives a second Start while the log is cleared, so a count of log lines covers the latest
 * start alone. The manifest builder tests work on plain folders without the client.
 */
#include "content/bundles/manifest.hpp"
#include "engine/files/zip_archive.hpp"
#include "frame/hash/murmur_hash3.hpp"
#include "platform/install_folders.hpp"
#include "server/local_backend.hpp"
#include "tests/content/content_test.hpp"
#include "tools/bundles/bundle_publisher.hpp"
#include "tools/bundles/manifest_builder.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* SEEDED = "Saved local file to cache";
// Lists area_1 at revision 2, above the shipped 1, so the seeded copy is out of date, while core
// stays current. The size does not fit 32 bits, and the mixed case in the second url has to be
// lowered before the request.
constexpr const char* NEWER_MANIFEST = R"({"Version": "1.0.0", "Timestamp": 7, "Bundles": {
    "core": {"Revision": 1, "Url": "/1.0.0/android/areas/core"},
    "area_1": {"Revision": 2, "Size": 5000000000, "Url": "/1.0.0/Android/areas/Area_1"}}})";

std::string NewerBundle() {
    return ZipArchive::Pack({{"note.txt", "second edition"}});
}

class BundleCacheTest : public ContentTest {
protected:
    void StartWithNewerManifest() {
        Server.Answer("200 OK", NEWER_MANIFEST);
        Start();
    }

    // Call it before Start, so that the first manifest request already goes to this backend. The
    // member keeps the backend alive for the rest of the test.
    void UseLocalBackend(const Files::Path& content) {
        _backend.emplace(server::Settings{.StateFolder = Home.Path() / "backend", .ContentFolder = content});
        App.SiteRoot = _backend->SiteRoot();
        App.ClientMagic = _backend->Keys().ClientMagic;
    }

private:
    std::optional<server::LocalBackend> _backend;
};

TEST_F(BundleCacheTest, AFirstStartSeedsSevenFilesAndASecondNone) {
    App.SiteRoot = ScriptedServer::DeadSiteRoot();
    Start();
    // One manifest plus a bundle and a meta file each for core, area_0 and area_1: 1 + 3 * 2 = 7.
    EXPECT_EQ(Logged.Count(SEEDED), 7);
    EXPECT_EQ(Files::List(Data("areas")).size(), 7u);

    Start();
    EXPECT_EQ(Logged.Count(SEEDED), 0);
    for (const char* name : {"core", "Area_0", "AREA_1"}) {
        EXPECT_TRUE(Bundles().IsCached(name)) << name;
        EXPECT_TRUE(Await(Bundles().EnsureLoadedAsync(name))) << name;
    }
    EXPECT_EQ(Bundles().GetDownloadStatus("core")->Result(), Data("areas/core"));
    EXPECT_EQ(Bundles().GetDownloadStatus("area_9"), nullptr);
}

TEST_F(BundleCacheTest, ADamagedManifestIsSeededAgain) {
    // The server answers 304 here, so a usable manifest can come from the shipped copy alone.
    Files::Replace(Data("areas/manifest.json"), R"({"Version": "1.)");
    Start();
    EXPECT_TRUE(Bundles().IsCached("core"));
}

TEST_F(BundleCacheTest, AHigherRevisionIsDownloadedFromTheLocalBackendAndOpened) {
    const Files::Path content = Home.Path() / "content";
    Files::Replace(content / "manifests/android.json", NEWER_MANIFEST);
    Files::Replace(content / "bundles/1.0.0/android/areas/area_1", NewerBundle());
    UseLocalBackend(content);
    Start();

    EXPECT_FALSE(Bundles().IsCached("Area_1"));
    EXPECT_TRUE(Logged.Has("Revision for area_1 has changed. File = 1, Manifest = 2"));
    EXPECT_EQ(Bundles().GetDownloadSize("Area_1"), 5'000'000'000);
    // Not awaited: EnsureLoadedAsync has to join the running download, which the single start line
    // in the log proves.
    const PendingDownload download = Bundles().Download("Area_1");
    EXPECT_TRUE(Await(Bundles().EnsureLoadedAsync("Area_1")));
    EXPECT_EQ(Logged.Count("Download started for: area_1"), 1);
    EXPECT_EQ(download->Status(), PendingTaskStatus::Success);
    EXPECT_EQ(Bundles().LoadAsset<TextAsset>("Area_1", "note")->Bytes, "second edition");

    Start();
    EXPECT_TRUE(Logged.Has("Loaded local manifest with version 1.0.0 and timestamp 7."));
    EXPECT_FALSE(Logged.Has("Cached new manifest"));
    EXPECT_TRUE(Bundles().IsCached("area_1"));
}

TEST_F(BundleCacheTest, TheBuiltBackendServesEveryBundleOfItsManifestOnBothPlatforms) {
    UseLocalBackend(InstallFolders::BackendContent());
    for (const DevicePlatform device : {DevicePlatform::Android, DevicePlatform::Other}) {
        fs::remove_all(Data("areas"));
        App.Device = device;
        Start();
        EXPECT_TRUE(Bundles().IsCached("area_0"));
        // The seeded copy would satisfy the load, so it is removed to force a trip to the backend.
        Bundles().DeleteFromCache("area_0");
        EXPECT_TRUE(Await(Bundles().EnsureLoadedAsync("area_0")));
        EXPECT_TRUE(Logged.Has(device == DevicePlatform::Android ? "/android/areas/area_0" : "/ios/areas/area_0"));
    }
}

TEST_F(BundleCacheTest, ADownloadCutShortNeverCountsAsCached) {
    StartWithNewerManifest();
    // Promises 900 bytes, sends 2 and closes. Three failures are logged for the one call, so a
    // failed attempt is made again twice.
    Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nPK", ScriptedServer::Ending::Close);

    EXPECT_FALSE(Await(Bundles().EnsureLoadedAsync("area_1")));
    EXPECT_EQ(Logged.Count(" Download failed: [PendingDownloadTask] Download failed for"), 3);
    EXPECT_EQ(Server.LastRequest().Line, "GET /assets/vantoro-ix//1.0.0/android/areas/area_1");
    EXPECT_FALSE(Bundles().IsCached("area_1"));
    EXPECT_EQ(Bundles().GetDownloadStatus("area_1")->Status(), PendingTaskStatus::Failed);

    // The shipped copy comes back, and is known for the old one that it is.
    StartWithNewerManifest();
    EXPECT_FALSE(Bundles().IsCached("area_1"));
}

TEST_F(BundleCacheTest, ABundleAndItsMetaFileAreSeededAsAPair) {
    // A meta file without its bundle. If it survived, the shipped bundle of revision 1 would be
    // seeded beside it and pass for revision 2.
    Files::Replace(Data("areas/area_1.meta"), R"({"Revision": 2})");
    Files::Replace(Data("areas/core"), "half a pair");
    StartWithNewerManifest();
    EXPECT_FALSE(Bundles().IsCached("area_1"));
    EXPECT_NO_THROW(Bundles().Load("core"));
}

TEST_F(BundleCacheTest, ADeletedBundleIsDownloadedAnew) {
    StartWithNewerManifest();
    Server.Answer("200 OK", NewerBundle());
    ASSERT_TRUE(Await(Bundles().EnsureLoadedAsync("area_1")));
    Bundles().Unload("area_1");

    EXPECT_TRUE(Bundles().DeleteFromCache("area_1"));
    EXPECT_EQ(Bundles().GetDownloadStatus("area_1"), nullptr);
    EXPECT_TRUE(Await(Bundles().EnsureLoadedAsync("area_1")));
    EXPECT_EQ(Logged.Count("Download started for"), 2);
    EXPECT_TRUE(Bundles().IsCached("area_1"));
}

TEST_F(BundleCacheTest, RefusesWhatItCannotTrustOrFind) {
    Start();
    // IsCached does more than look: with an unreadable meta file it also removes the bundle.
    Files::Replace(Data("areas/core.meta"), "{");
    EXPECT_FALSE(Bundles().IsCached("core"));
    EXPECT_FALSE(fs::exists(Data("areas/core")));

    Files::Replace(Data("areas/area_0"), "no archive");
    EXPECT_THAT([] { Bundles().Load("Area_0"); },
                testing::ThrowsMessage<std::invalid_argument>("Failed to load asset bundle from cache: area_0"));
    EXPECT_FALSE(Bundles().IsLoaded("area_0"));
    EXPECT_THROW(Bundles().GetDownloadSize("area_9"), std::invalid_argument);
    EXPECT_THROW(Await(Bundles().EnsureLoadedAsync("area_9")), std::invalid_argument);
}

TEST_F(BundleCacheTest, WithoutAutomaticDownloadsTheFileAloneCounts) {
    Install();
    // With the last argument false, a bundle counts as cached without its meta file, and an
    // unknown name has size 0 instead of throwing.
    Await(Bundles().InitializeAsync("", Data("areas"), false));
    fs::remove(Data("areas/core.meta"));
    EXPECT_TRUE(Bundles().IsCached("core"));
    EXPECT_EQ(Bundles().GetDownloadSize("area_9"), 0);
}

TEST_F(BundleCacheTest, AnAssetIsFreedWithItsLastHolderAndOutlivesItsBundle) {
    Start();
    Files::Replace(Data("areas/core"),
                   ZipArchive::Pack({{"note.txt", "text"}, {"thing.template.json", R"({"Image": {"Sprite": "kit/coin"},
                                                                                     "RectTransform": {}})"}}));
    const std::weak_ptr<TextAsset> note = Bundles().LoadAsset<TextAsset>("core", "note");
    EXPECT_FALSE(note.expired());
    Bundles().UnloadAsset("core", "note");
    Bundles().UnloadAsset("core", "note");
    EXPECT_TRUE(note.expired());
    EXPECT_EQ(Logged.Count("Unloaded asset: note from bundle: core."), 1);
    EXPECT_EQ(Bundles().LoadAsset<TextAsset>("core", "areas/manifest.json"), nullptr);

    // The extension asked for is not the stored one; the entry is thing.template.json. The
    // template has to stay usable after its bundle is closed, for as long as it is held.
    const auto thing = Bundles().LoadAsset<Template>("core", "thing.prefab");
    Bundles().UnloadAll();
    EXPECT_FALSE(Bundles().IsLoaded("core"));
    EXPECT_TRUE(thing->Instantiate());
}

using ManifestBuilderTest = EngineTest;

TEST_F(ManifestBuilderTest, DescribesTheBundlesOfAFolder) {
    const Files::Path folder = Home.Path() / "Built";
    // Each file holds its own path as text, so Area_12 has size 7 and a hash that can be computed
    // from its name. The last three must be left out of the manifest.
    for (const char* name : {"core", "Area_12", "core.manifest", "android-bundles", "old/area_1"}) {
        Files::Replace(folder / name, name);
    }
    ASSERT_TRUE(ManifestBuilder::Build("2.1.0", 2, folder));

    auto manifest = Json::Read<Manifest>(Files::ReadText(folder / "manifest.json").value());
    EXPECT_EQ(manifest.Version, "2.1.0");
    EXPECT_EQ(manifest.Bundles.size(), 2u);
    EXPECT_EQ(Json::Write(manifest.Bundles["area_12"]),
              fmt::format(R"({{"Revision":1,"Hash":"{}","Size":7,"Status":1,"Url":"/2.1.0/ios/areas/area_12"}})",
                          MurMurHash3::HashText("Area_12")));

    // A malformed version is reported by false: one part is too few, five are too many, and a part
    // must be a plain number. A wrong platform number or bundle name throws instead.
    for (const char* version : {"2", "1.2.3.4.5", "1.x", "1.-2", "1..2"}) {
        EXPECT_FALSE(ManifestBuilder::Build(version, 1, folder)) << version;
    }
    EXPECT_THROW(ManifestBuilder::Build("1.0", 3, folder), std::out_of_range);
    Files::Replace(folder / "music", "");
    EXPECT_THROW(ManifestBuilder::Build("1.0", 1, folder), std::invalid_argument);
}

TEST_F(ManifestBuilderTest, PublishingRewritesOnlyWhatChanged) {
    const Files::Path assets = Home.Path() / "assets";
    const Files::Path backend = Home.Path() / "backend";
    Files::Replace(assets / "Assets/AssetBundles/Core/a.txt", "a");
    PublishBundles("1.0", assets, backend);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Set an hour back, so that a rewrite would show even if both runs fall within one tick of the
    // file clock.
    fs::last_write_time(assets / "areas/core", longAgo);

    Files::Replace(assets / "Assets/AssetBundles/Areas/Area_1/b.txt", "b");
    PublishBundles("1.0", assets, backend);
    EXPECT_EQ(fs::last_write_time(assets / "areas/core"), longAgo);
    const ZipArchive served(Files::ReadBytes(backend / "bundles/1.0/ios/areas/area_1").value());
    EXPECT_TRUE(served.Find("Assets/AssetBundles/Areas/Area_1/b.txt"));
}

} // namespace
} // namespace kelmora
