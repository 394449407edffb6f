/*
 * Covers file access by queue, the area cache built on shipped assets, zip archives and the text
 * hash. Reads and writes return tasks, and those for one path are carried out in the order they
 * were asked for, so a test can issue several and await them later. Damaged input is either
 * replaced from the shipped copy or reported as an exception.
 */
#include "frame/files/area_cache_helper.hpp"
#include "frame/files/zip_helper.hpp"
#include "frame/hash/murmur_hash3.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {

namespace {

using namespace StorageStreamerExtensions;
using FrameFilesTest = EngineTest;

struct Town {
    std::string Name;
    KELMORA_MEMBERS(Town, Name)
};

TEST_F(FrameFilesTest, OnePathIsServedInRequestOrderEvenAtQuit) {
    const auto path = Files::PersistentDataFolder() / "goals/a.json";
    EXPECT_EQ(ReadFile(path).Result(), "");

    // The large first write takes time, so the calls after it pile up behind it. The first read
    // must see the second write and not the deletion that was requested later.
    WriteFile(path, std::string(4 << 20, 'x'));
    WriteFile(path, "second");
    const auto read = ReadFile(path);
    DeleteFile(path);
    const auto readAfterDelete = ReadFile(path);
    EXPECT_EQ(Await(read), "second");
    EXPECT_EQ(Await(readAfterDelete), "");
    EXPECT_FALSE(IsFileLocked(path));
    // A deleted file and an empty one both read as an empty text, but just the empty one is
    // logged.
    EXPECT_FALSE(Logged.Has("is empty"));
    Files::Replace(path, "");
    EXPECT_EQ(Await(ReadFile(path)), "");
    EXPECT_TRUE(Logged.Has(fmt::format("The file {} is empty.", path.string())));

    for (int i = 0; i <= 20; ++i) {
        WriteFile(path, std::to_string(i));
    }
    // Nothing was awaited, so the shutdown has to finish the queue for the last of the 21 writes
    // to be on disk.
    RestartEngine();
    EXPECT_EQ(Files::ReadText(path), "20");
}

TEST_F(FrameFilesTest, AFailedWriteFailsItsTaskAndFreesThePath) {
    const auto folder = Files::PersistentDataFolder();
    EXPECT_THROW(Await(WriteFile(folder, "a folder is in the way")), std::system_error);
    // The path must be released after a failure too, or later requests for it would wait for ever.
    EXPECT_FALSE(IsFileLocked(folder));
}

TEST_F(FrameFilesTest, TheCacheSeedsOnceAndAgainOnlyWhenAFileIsDamaged) {
    AddAsset("areas/Town.json", R"({"Name":"shipped"})");
    const AreaCacheHelper cache("areas");
    EXPECT_EQ(Await(cache.LoadFromCache<Town>("Town.json")), nullptr);

    Await(cache.EnsureTextFileInCache("Town.json"));
    Await(cache.SaveToCache("Town.json", Town{"fresh"}));
    // The second call finds a file and must leave it alone, or the saved text would be lost to the
    // shipped one.
    Await(cache.EnsureTextFileInCache("Town.json"));
    EXPECT_EQ(Await(cache.LoadFromCache<Town>("Town.json"))->Name, "fresh");
    EXPECT_EQ(Logged.Count("Saved local file to cache: Town.json"), 1);

    // A text that is cut off, an empty file and a bare null all count as damage and bring the
    // shipped text back. A damaged file without a shipped copy throws instead, as the next case
    // shows.
    for (const char* damaged : {R"({"Name":"cut sh)", "", "null"}) {
        Files::Replace(cache.GetCachedFilePath("Town.json"), damaged);
        EXPECT_EQ(Await(cache.LoadFromCache<Town>("Town.json"))->Name, "shipped");
    }
    Files::Replace(cache.GetCachedFilePath("Unshipped.json"), "{");
    EXPECT_THROW(Await(cache.LoadFromCache<Town>("Unshipped.json")), JsonError);
    EXPECT_THROW(Await(cache.EnsureBinaryFileInCache("absent")), AssetError);
    EXPECT_THROW(cache.GetCachedFilePath("../save.json"), std::invalid_argument);
}

TEST(Zip, EntriesReadBackAndDamageIsAnError) {
    const std::string packed = ZipArchive::Pack({{"a/town.json", R"({"Name":"Kitz"})"}, {"empty", ""}});
    const ZipArchive archive(packed);
    EXPECT_EQ(ZipHelper::GetObjectFromEntry<Town>(archive.Find("a/town.json")).Name, "Kitz");
    EXPECT_EQ(ZipHelper::GetObjectFromEntry<std::shared_ptr<Town>>(archive.Find("absent")), nullptr);
    EXPECT_EQ(ZipHelper::GetBytesFromEntry(*archive.Find("empty")), "");
    EXPECT_TRUE(ZipArchive(ZipArchive::Pack({})).Entries().empty());
    // A zip archive keeps its directory at the end, so one that is cut in half fails on opening.
    EXPECT_THROW(ZipArchive(packed.substr(0, packed.size() / 2)), std::runtime_error);
}

TEST(MurMurHash3, KeepsTheValuesThatManifestsAreBoundTo) {
    using MurMurHash3::HashText;
    EXPECT_EQ(HashText(""), 0u);
    EXPECT_EQ(HashText("abc"), 3488681127682644596u);
    // Left-over bytes at the end do not affect the hash, so texts of the same length may share
    // one. The last byte of a 16-byte text does count. Mixing in the left-over bytes would change
    // the fixed values and fail here.
    EXPECT_EQ(HashText("xyz"), HashText("abc"));
    EXPECT_EQ(HashText("12345678abc"), HashText("12345678xyz"));
    EXPECT_NE(HashText("12345678abcdefgh"), HashText("12345678abcdefgx"));
    EXPECT_THROW(MurMurHash3::HashFile("no such file"), std::system_error);
}

} // namespace

} // namespace kelmora
