/*
 * Checks what file replacement leaves on disk when it fails, and which ids may name a path under a
 * folder. The failure is real: the process's own file size limit is lowered for one write.
 * Refusals are checked by their result and by the log.
 */
#include "engine/files/files.hpp"
#include "tests/support/engine_test.hpp"

#include <sys/resource.h>

#include <csignal>

namespace kelmora {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    const auto path = Home.Path() / "new/folder/save.json";
    Files::Replace(path, "\xEF\xBB\xBFold", Files::Access::OwnerOnly);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes let the write begin but not end. The hard limit stays, so the soft one can be
    // raised again.
    const rlimit tiny{4, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(Files::Replace(path, "longer than the disk allows"), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Files::ReadText(path), "old");
    // A single entry means that no partial file stayed beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
    EXPECT_EQ(Files::ReadText(Home.Path() / "absent"), std::nullopt);
}

TEST_F(FilesTest, OutsideTextNeverLeavesItsFolder) {
    using namespace std::string_view_literals;
    EXPECT_EQ(Files::CheckedPath("/data", "pictures/a..b.png"), "/data/pictures/a..b.png");
    EXPECT_EQ(Files::CheckedChild("/data", "a..b.png"), "/data/a..b.png");
    EXPECT_FALSE(Logged.Has("Refused"));
    // The sv suffix keeps the length, so the id with a zero byte isn't cut to "a".
    for (const auto bad : {""sv, "."sv, ".."sv, "a/../../b"sv, "/etc/passwd"sv, "a//b"sv, "a/"sv, "a\\b"sv, "a\0b"sv}) {
        Logged.Clear();
        EXPECT_EQ(Files::CheckedPath("/data", bad), std::nullopt) << bad;
        EXPECT_EQ(Files::CheckedChild("/data", bad), std::nullopt) << bad;
        EXPECT_EQ(Logged.Count("Refused the id"), 2) << bad;
    }
    Logged.Clear();
    EXPECT_EQ(Files::CheckedChild("/data", "a/b"), std::nullopt);
    EXPECT_THAT(Logged.Lines(), testing::ElementsAre(testing::HasSubstr(R"(Refused the id "a/b")")));
}

} // namespace
} // namespace kelmora
