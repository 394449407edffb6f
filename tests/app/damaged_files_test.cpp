/*
 * Damages or blocks the files that a game has saved and checks that the game still starts and that
 * the pawn moves. One group of tests empties, cuts or garbles files, another writes records that
 * can't be played, and the last makes writes fail. They stop the game before they touch its files,
 * since a running game holds its own state and writes it out. After each start they look at the
 * log, the record and the screen for what was lost and what was kept.
 */
#include "engine/core/strings.hpp"
#include "engine/files/files.hpp"
#include "player/progression/progression_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/app/whole_game_test.hpp"
#include "tests/support/scripted_server.hpp"

#include <fmt/ranges.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <regex>

namespace kelmora {

namespace {

namespace fs = std::filesystem;

// A file of 101 bytes is left with none, with its first 50, or with 50 random ones.
enum class Damage { Emptied, CutShort, Garbage };
// Gives `EnumName` the names that become the test names. A new kind of damage has to be added here
// and to the list of values at the end as well.
BOOST_DESCRIBE_ENUM(Damage, Emptied, CutShort, Garbage)

constexpr int SAVED_COINS = 4321;
constexpr std::string_view RECORD = "data/kelmora_progression.json";

// `Files` needs at least one entry, because its first names the trace and decides which coins are
// expected. `Logged` is searched for as a regular expression, so `|` in it separates alternatives.
struct Group {
    std::vector<std::string_view> Files;
    /// What the log says of the damage.
    std::string_view Logged;
    /// The game begins the file empty, so an emptied one tells of no damage.
    bool IsEmptyAtFirst = false;
    /// The game puts back the shipped copy.
    bool IsSeededAnew = false;
};

/// The files of each group are damaged together. A folder stands for all that is in it, and a bundle and its meta
/// file are also damaged apart.
const Group GROUPS[] = {
    {{RECORD}, "deserialize user progression"},
    {{"data/ix_user.json"}, "deserialize user profile"},
    {{"settings.json"}, "settings.json can't be read"},
    {{"data/cookies", "data/analytics_log.json", "data/goals", "data/events"}, "Failed to load cookies"},
    {{"data/cookies"}, "Failed to load cookies"},
    {{"data/analytics_log.json"}, "deserialize event", true},
    {{"data/goals"}, "Skipping the goal file|daily_1.json is empty"},
    {{"data/events"}, "race-2025-01-06.json is (damaged|empty)"},
    {{"data/events/increment-events.json"}, "increment-events.json is damaged", true},
    {{"data/quiz"}, "stored quizzes|Flag.json is empty"},
    {{"data/quiz/result_report.json"}, "Problem getting quiz results|result_report.json is empty"},
    {{"data/areas"}, "manifest.json can't be read"},
    {{"data/areas/manifest.json"}, "manifest.json can't be read"},
    {{"data/areas/AreaRegistry.json"}, "AreaRegistry.json can't be read"},
    {{"data/areas/Area_0.json"}, "Area_0.json can't be read"},
    {{"data/areas/area_0"}, "area_0 or its meta file is damaged", false, true},
    {{"data/areas/area_0.meta"}, "area_0 or its meta file is damaged", false, true},
    {{"data/areas/core"}, "core or its meta file is damaged", false, true},
    {{"data/areas/core.meta"}, "core or its meta file is damaged", false, true},
    {{"device"}, "device id in .* is damaged"},
};

class DamagedFilesTest : public WholeGameTest, public testing::WithParamInterface<Damage> {
protected:
    void Spoil(const fs::path& path) {
        if (fs::is_directory(path)) {
            // The folder is listed in full before its first file is rewritten, so the writing
            // can't disturb the listing.
            for (const auto& entry : std::vector(fs::directory_iterator(path), {})) {
                Spoil(entry);
            }
            return;
        }
        // A name in `GROUPS` that the game no longer writes fails here and doesn't pass as damage
        // survived. The assertion leaves this call alone, and the test itself goes on.
        ASSERT_TRUE(fs::exists(path)) << path;
        std::string bytes = Files::ReadText(path).value();
        // Garbage is halved as well. A file of one byte thus becomes empty, which is why the loop
        // below also stops on no bytes.
        bytes.resize(GetParam() == Damage::Emptied ? 0 : bytes.size() / 2);
        if (GetParam() == Damage::Garbage) {
            // Garbage that comes out blank, as a file cut to a byte may, is rightly read as an empty one.
            do {
                std::ranges::generate(bytes, [this] { return static_cast<char>(Pick(256)); });
            } while (!bytes.empty() && IsBlank(bytes));
        }
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void RestoreFrom(const fs::path& backup) {
        // Everything goes first, as a plain copy would leave behind the files that the last
        // group's game had added.
        fs::remove_all(Home.Path());
        fs::copy(backup, Home.Path(), fs::copy_options::recursive);
    }
};

TEST_P(DamagedFilesTest, TheGameStartsAndKeepsWhatTheOtherFilesHold) {
    StartOnBoard();
    // A quiz answered leaves its report and the co-explorers' events.
    RollOnto(TileType::Flags);
    AnswerQuiz(true);
    PlayOnUntilRoll();
    // A balance that a new game would not have, so that a lost record can be told from a kept one.
    Record()->Set(StatsType::Coins, SAVED_COINS);
    const auto player = Services::Get<IIxUserService>()->GetUserId();
    StopGame();
    // Copied after the stop, when the game no longer writes, so that each group starts from the
    // same complete state.
    const TemporaryFolder backup;
    fs::copy(Home.Path(), backup.Path(), fs::copy_options::recursive);

    for (const auto& group : GROUPS) {
        SCOPED_TRACE(group.Files.front());
        RestoreFrom(backup.Path());
        for (const std::string_view name : group.Files) {
            Spoil(Home.Path() / name);
        }
        Logged.Clear();
        PlayOnUntilRoll();
        // Where an empty file is the normal beginning, emptying it is no damage and no message is
        // expected.
        if (!group.Logged.empty() && !(group.IsEmptyAtFirst && GetParam() == Damage::Emptied)) {
            EXPECT_THAT(Logged.Lines(), testing::Contains(testing::ContainsRegex(std::string(group.Logged))));
        }
        for (const std::string_view name : group.Files) {
            if (group.IsSeededAnew) {
                EXPECT_EQ(Files::ReadText(Home.Path() / name), Files::ReadText(backup.Path() / name)) << name;
            }
        }
        // Damage to the record itself costs the coins. Damage to any other group, the user profile
        // included, must leave all 4321, and the user id has to survive in each case.
        EXPECT_EQ(Coins(), group.Files.front() == RECORD ? 0 : SAVED_COINS);
        EXPECT_EQ(Services::Get<IIxUserService>()->GetUserId(), player);
        EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
        StopGame();
    }
}

using UnplayableRecordTest = WholeGameTest;

TEST_F(UnplayableRecordTest, IsMendedAsItIsReadAndTheTicketsComeBackSoThatThePawnMovesAgain) {
    constexpr int64_t REFILL_SECONDS = 1800;
    StartOnBoard();
    Record()->Set(StatsType::Coins, SAVED_COINS);
    Record()->Set(StatsType::Xp, 8);
    Record()->Set(StatsType::BackwardTurns, 2);
    StopGame();
    const std::string played = Files::ReadText(Home.Path() / RECORD).value();

    struct Case {
        std::string_view Name;
        std::string Record;
    };
    // The first pattern turns `:8` into `:-8` throughout the record. In the second, `$1` is `Max`
    // or nothing, so both ticket entries are replaced by a plain value of 0 and lose their other
    // fields.
    const Case cases[] = {
        {"every number negated", std::regex_replace(played, std::regex(":([0-9])"), ":-$1")},
        {"no tickets and a maximum of none",
         std::regex_replace(played, std::regex(R"("(Max)?Tickets":\{[^}]*\})"), R"("$1Tickets":{"Value":0})")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // If the format of the record changed so that a pattern matched nothing, the case would
        // test an ordinary record without anyone noticing.
        ASSERT_NE(test.Record, played);
        Files::Replace(Home.Path() / RECORD, test.Record);
        Logged.Clear();
        PlayOnUntilRoll();
        EXPECT_EQ(Logged.Count("what no game reaches"), 1);
        const Sight sight = Game().Look();
        // The maximum is back at 25 while the tickets stand at 0, so the pawn can't move until a
        // refill.
        EXPECT_TRUE(sight.HasText("0/25")) << sight.ToJson();
        EXPECT_FALSE(sight.HasText("Tickets full")) << sight.ToJson();
        EXPECT_FALSE(sight.HasText("level -")) << sight.ToJson();
        // The refill period that begins now brings tickets when it ends, also while the game is away.
        Game().Wait(2);
        RestartGame(REFILL_SECONDS);
        RollAndSeeThePawnMove();
        EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
        StopGame();
    }
}

TEST_F(UnplayableRecordTest, AnAreaThatNoCatalogueKnowsGivesWayToOneThatIsKnown) {
    StartOnBoard();
    StopGame();
    const Files::Path file = Home.Path() / RECORD;
    // Read once as a template; each case changes the area in a copy of its own.
    const auto played = Json::Read<UserProgression>(Files::ReadText(file).value());

    struct Case {
        int Id;
        std::vector<int> Completed;
        /// Where the journey goes on.
        int Expected;
    };
    // With nothing completed the journey goes on at area 0, and after area 0 at area 1. With 0 to
    // 3 completed it goes to 3, the last of them.
    const Case cases[] = {{99, {}, 0}, {-1, {0}, 1}, {99, {0, 1, 2, 3}, 3}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("area {} after {}", test.Id, fmt::join(test.Completed, ", ")));
        UserProgression record = played;
        record.AreaInfo.Id = test.Id;
        record.AreaInfo.CompletedAreas = test.Completed;
        Files::Replace(file, Json::Write(record));
        Logged.Clear();
        PlayOnUntilRoll();
        EXPECT_EQ(Record()->AreaInfo.Id, test.Expected);
        EXPECT_TRUE(Logged.Has(fmt::format("No catalogue knows the record's area {};", test.Id)));
        RollAndSeeThePawnMove();
        EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
        StopGame();
    }
}

// The backend may still know the area whose cache was lost; and one that stands in for it while the backend can't be
// reached is the player's place only once the player has played there.
TEST_F(UnplayableRecordTest, ALostCacheOfTheAreaBeingPlayedMovesThePlayerOnlyWhereThePlayerPlays) {
    constexpr int PLAYED = 2;
    constexpr int TILE = 7;
    StartOnBoard();
    // Area 2 has to be in the cache before the test can lose it.
    Game().WaitUntil([this] { return Logged.Has("Saved area Area_2.json to cache."); });
    Record()->AreaInfo.Id = PLAYED;
    Record()->AreaInfo.CompletedAreas = {0, 1};
    Record()->Set(StatsType::CurrentTileIndex, TILE);
    StopGame();
    const Files::Path file = Home.Path() / RECORD;
    const auto saved = [&] {
        const auto record = Json::Read<UserProgression>(Files::ReadText(file).value());
        return std::pair(record.AreaInfo.Id, record.Value(StatsType::CurrentTileIndex));
    };
    const auto loseTheCache = [this] { Files::Replace(Home.Path() / "data/areas/Area_2.json", ""); };
    // Going offline sets the dead site and both variables together, and coming back undoes all
    // three.
    const auto goOffline = [this](bool isOffline) {
        Launch.SiteRoot = isOffline ? ScriptedServer::DeadSiteRoot() : "";
        for (const auto& [name, value] : {std::pair{"KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF"},
                                          {"KELMORA_CLIENT_MAGIC", "0a1b2c3d4"}}) {
            isOffline ? setenv(name, value, 1) : unsetenv(name);
        }
    };

    // First the backend can still be reached: it supplies the area again, and the player stays on
    // tile 7.
    loseTheCache();
    PlayOnUntilRoll();
    EXPECT_EQ(Record()->AreaInfo.Id, PLAYED);
    EXPECT_EQ(Record()->Value(StatsType::CurrentTileIndex), TILE);
    EXPECT_FALSE(Logged.Has("No catalogue knows"));
    StopGame();
    EXPECT_EQ(saved(), std::pair(PLAYED, TILE));

    for (const bool isPlayed : {false, true}) {
        SCOPED_TRACE(isPlayed ? "played in the stand-in" : "not played in it");
        loseTheCache();
        goOffline(true);
        Logged.Clear();
        PlayOnUntilRoll();
        EXPECT_TRUE(Logged.Has(fmt::format("No catalogue knows the record's area {};", PLAYED)));
        const int standIn = Record()->AreaInfo.Id;
        EXPECT_NE(standIn, PLAYED);
        if (isPlayed) {
            RollAndSeeThePawnMove();
        }
        StopGame();
        goOffline(false);
        EXPECT_EQ(saved().first, isPlayed ? standIn : PLAYED);
        if (!isPlayed) {
            EXPECT_EQ(saved(), std::pair(PLAYED, TILE));
            // Once the backend is back, the untouched record leads to area 2 again.
            PlayOnUntilRoll();
            EXPECT_EQ(Record()->AreaInfo.Id, PLAYED);
            StopGame();
        }
    }
    EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
}

TEST_P(DamagedFilesTest, QuizzesWhoseStoredPicturesAreSpoiltOrGoneAreStillPlayed) {
    StartOnBoard();
    StopGame();
    const fs::path pictures = Home.Path() / "data/quiz/ixquizimage";
    const std::vector<fs::directory_entry> stored(fs::directory_iterator(pictures), {});
    ASSERT_GE(stored.size(), 2);
    // Pictures at even places are removed and those at odd places spoilt, so two are enough to
    // have both kinds.
    for (size_t i = 0; i < stored.size(); ++i) {
        if (i % 2 == 0) {
            fs::remove(stored[i]);
        } else {
            Spoil(stored[i]);
        }
    }
    StartOnBoard();
    for (int turn = 0; turn < 3; ++turn) {
        RollOnto(TileType::ImageSeekrPlaces);
        AnswerQuiz(true);
        PlayOnUntilRoll();
    }
    EXPECT_FALSE(Logged.Has("Failed to get quizzes"));
    EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
}

/// Every file below the folder, with what it holds.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            contents[entry.path()] = Files::ReadText(entry.path()).value();
        }
    }
    return contents;
}

/// A limit on the size of files stands in for a full disk: writes beyond it fail as a full disk's do.
class FullDisk {
public:
    // By default this signal ends the process. Ignored, it lets the write beyond the limit return
    // an error, which the game can then handle.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Just the soft limit drops, to 4 bytes. The hard limit stays, since an ordinary process
        // could not raise it again afterwards.
        const rlimit tiny{4, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns; in the other order, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    void (*_handler)(int);
};

using FullDiskTest = WholeGameTest;

TEST_F(FullDiskTest, NoFileIsReplacedOrLostAndTheGameGoesOnAndStartsAgainOnIt) {
    constexpr int ROLLS = 8;
    StartOnBoard();
    Record()->Set(StatsType::Coins, SAVED_COINS);
    StopGame();
    PlayOnUntilRoll();
    // Taken once the game is ready to roll, so that what this start writes is already part of the
    // comparison.
    const auto before = Contents(Home.Path());
    {
        // The limit holds to the end of this block and covers the rolls, a stop, a new start and
        // one more roll. The start after the block has a working disk again.
        const FullDisk full;
        const auto roll = [this] {
            Game().TapButton("RollButton");
            Game().Wait(1);
            PlayOnUntilRoll();
        };
        for (int turn = 0; turn < ROLLS; ++turn) {
            roll();
        }
        StopGame();
        PlayOnUntilRoll();
        EXPECT_EQ(Coins(), SAVED_COINS);
        roll();
        StopGame();
    }
    // Eight rolls before the restart and one after it make nine.
    EXPECT_GE(Logged.Count("] travel"), ROLLS + 1);
    EXPECT_TRUE(Logged.Has("Cannot write"));

    // The local backend's database looks after its own files.
    const auto after = Contents(Home.Path());
    // Files added since don't matter here; each one from before has to be there still, byte for
    // byte.
    for (const auto& [path, text] : before) {
        const bool isDatabase = path.parent_path() == Home.Path() / "backend";
        EXPECT_TRUE(isDatabase || (after.contains(path) && after.at(path) == text)) << path;
    }
    PlayOnUntilRoll();
    EXPECT_EQ(Coins(), SAVED_COINS);
}

TEST_F(FullDiskTest, OnANewHomeThePlayerIsToldThatTheGameCantConnect) {
    // Set before the first start, so the local backend can't even create its files.
    const FullDisk full;
    Game().WaitToSee([](const Sight& sight) { return sight.HasText("No Connection"); }, 30);
    EXPECT_TRUE(Logged.Has("The local backend can't start"));
    Game().TapButton("Close app");
    Game().WaitUntil([this] { return Game().HasQuit(); }, 5);
}

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::Values(Damage::Emptied, Damage::CutShort, Damage::Garbage),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace

} // namespace kelmora
