/*
 * Checks the parts that touch the real machine: haptics, crash records, device facts, storage
 * probes and frame averages. The Linux versions write plain files into a temporary home or data
 * folder, and the tests read these back or damage them on purpose. Failures are expected to show
 * as a log entry and a fallback value rather than as an exception.
 */
#include "engine/files/files.hpp"
#include "frame/haptics/haptic_module_installer.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/profiler/impl/monitors.hpp"
#include "frame/services/services.hpp"
#include "frame/storage/impl/storage_service.hpp"
#include "platform/crash_reports/crash_reporter.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/haptics/haptic_device.hpp"
#include "platform/platform.hpp"
#include "tests/support/engine_test.hpp"

#include <sys/resource.h>

#include <csignal>

namespace kelmora {

namespace {

using testing::HasSubstr;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, HapticPresetsReachTheDeviceAndUndefinedOnesAreSkipped) {
    Platform::Provide<IHapticDevice>(MakeLinuxHapticDevice(Home.Path(), false));
    HapticModuleInstaller::Install();
    // Medium has no definition, so three presets leave two lines in the record and one message in
    // the log.
    for (const auto preset : {HapticPreset::Rigid, HapticPreset::Medium, HapticPreset::Light}) {
        Services::Get<IHapticService>()->Play(preset);
    }
    const std::string record = *Files::ReadText(Home.Path() / "haptics.jsonl");
    const auto lines = Split(Trim(record), '\n');
    // Ends the test on a wrong count, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::AllOf(HasSubstr("transient"), HasSubstr(R"("Intensity":4.0)")));
    EXPECT_THAT(lines[1], HasSubstr("constant"));
    EXPECT_TRUE(Logged.Has("Haptic preset type Medium is not supported or implemented. Skipping..."));
}

TEST_F(DeviceTest, TheCrashReporterRecordsUntilItIsClosed) {
    const auto reporter = StartLinuxCrashReporter(Home.Path(), {.Environment = "RELEASE"});
    Guarded([] { throw std::runtime_error("before"); });
    reporter->Close();
    Guarded([] { throw std::runtime_error("after"); });
    // The record has to end with the first exception, so nothing was added after the closing. Both
    // exceptions still reach the log.
    EXPECT_THAT(*Files::ReadText(Home.Path() / "crashes.jsonl"), testing::EndsWith("\"Message\":\"before\"}}\n"));
    EXPECT_EQ(Logged.TakeUnhandled().size(), 2u);
}

TEST_F(DeviceTest, TheFactsAreRealAndTheIdStaysUntilItsFileIsDamaged) {
    const auto facts = MakeLinuxDeviceFacts();
    EXPECT_GT(facts->Memory().AllocatedBytes, 1 << 20);
    // Shifting by 20 turns bytes into mebibytes, the unit of the other side.
    EXPECT_LT(facts->Memory().ReservedBytes >> 20, facts->SystemMemoryMB());

    const std::string id = LoadOrCreateDeviceId(Home.Path() / "id");
    EXPECT_EQ(LoadOrCreateDeviceId(Home.Path() / "id"), id);
    EXPECT_FALSE(Logged.Has("is damaged"));
    // One text has the wrong form and the other is empty; both count as damage and are replaced by
    // 32 hexadecimal digits.
    for (const char* damaged : {"../../x", ""}) {
        Files::Replace(Home.Path() / "id", damaged);
        EXPECT_THAT(LoadOrCreateDeviceId(Home.Path() / "id"), testing::MatchesRegex("[0-9a-f]{32}"));
    }
    EXPECT_EQ(Logged.Count("is damaged, so the device gets a new one"), 2);
}

TEST_F(DeviceTest, TheStorageProbeCleansUpAndTellsAFailure) {
    const auto data = Files::PersistentDataFolder();
    // A probe file from an interrupted run must not get in the way of the next probe.
    Files::Replace(data / "storage_test.txt", "left over");
    Files::Replace(data / "a/b/c", std::string(3 << 20, 'x'));
    StorageService storage;
    EXPECT_FALSE(storage.CanStore(91 * StorageService::MB_IN_BYTES));
    EXPECT_EQ(Await(storage.PersistentDataStorageUsageAsync()), 0.1f);
    EXPECT_FALSE(Await(storage.IsLowOnStorage()));

    // Puts a folder where the probe wants its file. This works only because the earlier probe
    // deleted that file. The probe then fails with -1, and a failed probe counts as low storage.
    Files::Replace(data / "storage_test.txt/in the way", "");
    EXPECT_EQ(StorageService::EstimateStorage(), -1);
    EXPECT_TRUE(Await(storage.IsLowOnStorage()));
    EXPECT_TRUE(Logged.Has("Error checking storage"));
}

// Writing beyond the limit raises SIGXFSZ, which ends the process by default. Ignoring the signal
// turns it into an ordinary write error that the probe can handle.
TEST_F(DeviceTest, AFullStorageOnlyShortensTheProbe) {
    // A limit on the size of files stands in for a full disk: writes beyond it fail as a full disk's do.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    for (const rlim_t blocks : {5, 0}) {
        rlimit limited = previous;
        // Lowers the soft limit alone, so that the process may raise it again without special
        // rights.
        limited.rlim_cur = blocks * StorageService::MB_IN_BYTES;
        setrlimit(RLIMIT_FSIZE, &limited);
        const int64_t estimate = StorageService::EstimateStorage();
        // The limit holds for the whole process, so it is lifted before an expectation might write
        // to a file.
        setrlimit(RLIMIT_FSIZE, &previous);
        EXPECT_EQ(estimate, static_cast<int64_t>(blocks));
    }
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(std::filesystem::exists(Files::PersistentDataFolder() / "storage_test.txt"));
    EXPECT_FALSE(Logged.Has("Error checking storage"));
}

TEST_F(DeviceTest, TheDownloadCacheCountsOnlyItsBundles) {
    StorageService storage;
    // A missing cache folder is told apart from an empty one by -1 and a log entry.
    EXPECT_EQ(Await(storage.AssetBundlesStorageUsageAsync()), -1);
    EXPECT_TRUE(Logged.Has("There is no download cache at"));

    const auto cache = Files::PersistentDataFolder() / "areas";
    Files::Replace(cache / "core", std::string(2 << 20, 'x'));
    Files::Replace(cache / "sub/area_0", std::string(1 << 20, 'x'));
    for (const char* index : {"manifest.json", "core.meta", "bundles.hash", "bundles.catalog"}) {
        Files::Replace(cache / index, std::string(1 << 20, '{'));
    }
    EXPECT_EQ(Await(storage.AssetBundlesStorageUsageAsync()), 0.1f);
}

TEST(SecondAverages, RoundHalvesToEvenAndNoticeAJumpOnce) {
    SecondAverages averages(60, 5);
    averages.Add(30, 0.5f);
    // Half a second is not yet a full one, so there is no average. The second half completes it,
    // and the mean of 30 and 31, 30.5, goes to the even 30.
    EXPECT_EQ(averages.Average(3), 0);
    averages.Add(31, 0.5f);
    EXPECT_EQ(averages.Average(3), 30);
    averages.Add(60, 1);
    EXPECT_FALSE(averages.HasSignificantChange());
    // 55.9 is cut to 55, which is 5 away from 60 and so reaches the threshold. The 51 that follows
    // is 9 below 60 but just 4 below 55, so the comparison has moved on to the last noticed value.
    averages.Add(55.9f, 1);
    EXPECT_TRUE(averages.HasSignificantChange());
    EXPECT_EQ(averages.Latest(), 55);
    averages.Add(51, 1);
    EXPECT_FALSE(averages.HasSignificantChange());
}

} // namespace

} // namespace kelmora
