#include "engine/files/files.hpp"
#include "player/progression/progression_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/app/whole_game_test.hpp"

#include <fstream>

namespace kelmora {

namespace {

namespace fs = std::filesystem;

enum class Damage { Emptied, CutShort, Garbage };
BOOST_DESCRIBE_ENUM(Damage, Emptied, CutShort, Garbage)

constexpr int SAVED_COINS = 4321;
constexpr std::string_view RECORD = "data/kelmora_progression.json";

/// The files of each group are damaged together. A folder stands for all that is in it, and a bundle and its meta
/// file are also damaged apart.
const std::vector<std::string_view> GROUPS[] = {
    {RECORD},
    {"data/ix_user.json"},
    {"settings.json"},
    {"data/cookies", "data/analytics_log.json", "data/goals", "data/events"},
    {"data/cookies"},
    {"data/analytics_log.json"},
    {"data/goals"},
    {"data/events"},
    {"data/quiz"},
    {"data/areas"},
    {"data/areas/manifest.json"},
    {"data/areas/AreaRegistry.json"},
    {"data/areas/Area_0.json"},
    {"data/areas/area_0"},
    {"data/areas/area_0.meta"},
    {"data/areas/core"},
    {"data/areas/core.meta"},
    {"device"},
};

class DamagedFilesTest : public WholeGameTest, public testing::WithParamInterface<Damage> {
protected:
    void Spoil(const fs::path& path) {
        if (fs::is_directory(path)) {
            for (const auto& entry : std::vector(fs::directory_iterator(path), {})) {
                Spoil(entry);
            }
            return;
        }
        ASSERT_TRUE(fs::exists(path)) << path;
        std::string bytes = Files::ReadText(path).value();
        bytes.resize(GetParam() == Damage::Emptied ? 0 : bytes.size() / 2);
        if (GetParam() == Damage::Garbage) {
            std::ranges::generate(bytes, [this] { return static_cast<char>(Pick(256)); });
        }
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void RestoreFrom(const fs::path& backup) {
        fs::remove_all(Home.Path());
        fs::copy(backup, Home.Path(), fs::copy_options::recursive);
    }
};

TEST_P(DamagedFilesTest, TheGameStartsAndKeepsWhatTheOtherFilesHold) {
    StartOnBoard();
    Record()->Set(StatsType::Coins, SAVED_COINS);
    const auto player = Services::Get<IIxUserService>()->GetUserId();
    StopGame();
    const TemporaryFolder backup;
    fs::copy(Home.Path(), backup.Path(), fs::copy_options::recursive);

    for (const auto& group : GROUPS) {
        SCOPED_TRACE(group.front());
        RestoreFrom(backup.Path());
        for (const std::string_view name : group) {
            Spoil(Home.Path() / name);
        }
        PlayOnUntilRoll();
        EXPECT_EQ(Coins(), group.front() == RECORD ? 0 : SAVED_COINS);
        EXPECT_EQ(Services::Get<IIxUserService>()->GetUserId(), player);
        EXPECT_THAT(Logged.TakeUnhandled(), testing::IsEmpty());
        StopGame();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::Values(Damage::Emptied, Damage::CutShort, Damage::Garbage),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace

} // namespace kelmora
