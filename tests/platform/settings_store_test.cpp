/*
 * Checks that settings reach their file and survive a restart of the engine, and that a home
 * folder has one holder at a time and is tidied when it is opened.
 */
#include "engine/files/files.hpp"
#include "platform/home_folder.hpp"
#include "platform/settings/settings_store.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using SettingsStoreTest = EngineTest;

TEST_F(SettingsStoreTest, ValuesAreFlushedOnSaveAndAtTheEnd) {
    Settings().SetInt("saved", 0);
    Settings().SetInt("deleted", 1);
    Settings().Save();
    // A second store reads the file itself. The fallback 7 tells a stored 0 from a missing key.
    EXPECT_EQ(SettingsStore(Home.Path() / "settings.json").GetInt("saved", 7), 0);

    Settings().SetString("unsaved", "é");
    Settings().DeleteKey("deleted");
    // Nothing was saved since the last two changes, so the engine's end has to write them.
    RestartEngine();
    EXPECT_EQ(Settings().GetString("unsaved"), "é");
    // A text asked for as a number gives the fallback.
    EXPECT_EQ(Settings().GetInt("unsaved", 7), 7);
    EXPECT_FALSE(Settings().HasKey("deleted"));
}

TEST_F(SettingsStoreTest, ADamagedFileGivesAnEmptyStoreAndALoggedError) {
    // "good" is intact, but the file breaks off after it, and nothing of it is used.
    Files::Replace(Home.Path() / "settings.json", R"({"good": 1, "bad": [})");
    RestartEngine();
    EXPECT_FALSE(Settings().HasKey("good"));
    EXPECT_TRUE(Logged.Has("can't be read"));
}

TEST(HomeFolder, IsRefusedToASecondGameUntilTheFirstEnds) {
    const TemporaryFolder folder;
    std::optional<HomeFolder> first(std::in_place, folder.Path() / "home");
    EXPECT_THROW(HomeFolder(folder.Path() / "home"), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(HomeFolder(folder.Path() / "home"));
}

TEST(HomeFolder, ClearsWhatAKilledGameLeftHalfWritten) {
    const TemporaryFolder folder;
    const auto home = folder.Path() / "home";
    // Only this form of name is cleared; the ending .partial alone is not enough.
    const auto leftover = home / "data/quiz/.4242-7.partial";
    const auto keep = home / "data/quiz/kept.partial";
    for (const auto& path : {leftover, keep}) {
        Files::Replace(path, "bytes");
    }
    const HomeFolder held(home);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(keep));
    EXPECT_EQ(Files::ReadText(keep), "bytes");
}

} // namespace
} // namespace kelmora
