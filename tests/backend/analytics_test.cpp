/*
 * Checks the way of an analytics event from its sender through the queue and its file on disk to
 * the upload, and that failures on the way neither lose nor repeat it. Most tests install the
 * services with Start, move time on in steps of the 30-second upload interval and compare the
 * scripted server's requests with the rows left in the file. Others drive AnalyticsQueue directly,
 * where the order of adding, loading, saving and removing matters. RestartEngine keeps the files
 * under Home, so a second Start finds the events of the first.
 */
#include "backend/analytics/analytics_extensions.hpp"
#include "backend/analytics/analytics_module_installer.hpp"
#include "backend/analytics/impl/analytics_service.hpp"
#include "backend/experiments/experiment_service.hpp"
#include "backend/experiments/experiments_module_installer.hpp"
#include "engine/core/random.hpp"
#include "engine/files/files.hpp"
#include "tests/backend/client_test.hpp"

#include <numeric>

namespace kelmora {
namespace {

using namespace testing;

std::vector<std::string> NamesOf(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> names;
    std::ranges::transform(events, std::back_inserter(names), &AnalyticsEvent::EventName);
    return names;
}

// One row of the file as the queue writes it: the event as JSON and a line break. The other fields
// keep their defaults.
std::string Line(std::string name) {
    return Json::Write(AnalyticsEvent{.EventName = std::move(name)}) + '\n';
}

class AnalyticsTest : public ClientTest {
protected:
    // The API has to be there before analytics is installed on top of it. The frames at the end
    // let the first events reach the file.
    void Start() {
        InstallApi();
        AnalyticsModuleInstaller::Install();
        AnalyticsModuleInstaller::Initialise();
        RunFrames(3);
    }

    static IAnalyticsService& Analytics() { return *Services::Get<IAnalyticsService>(); }

    std::vector<AnalyticsEvent> OnDisk() const {
        std::vector<AnalyticsEvent> events;
        std::istringstream text(Files::ReadText(File).value());
        for (std::string line; std::getline(text, line);) {
            events.push_back(Json::Read<AnalyticsEvent>(line));
        }
        return events;
    }

    std::vector<AnalyticsEvent> LastBatch() const {
        return Json::Read<AnalyticEventRequest>(Server.LastRequest().Body).Events;
    }

    // The event is in the file only once the sender is done, so it is awaited before the last row
    // is read.
    std::string Written(const Task<>& sender) {
        Await(sender);
        return OnDisk().back().EventName + " " + Json::Write(OnDisk().back().Parameters);
    }

    const std::filesystem::path File = Home.Path() / "data/analytics_log.json";
};

TEST_F(AnalyticsTest, TheInstallIsReportedOnceAndEachStartIsANewSession) {
    Start();
    EXPECT_THAT(Files::ReadBytes(File).value(), StartsWith("\xEF\xBB\xBF{"));
    EXPECT_FALSE(Logged.Has("Loaded"));
    Skip(30);
    const AnalyticsEvent first = LastBatch().at(0);
    EXPECT_EQ(Server.LastRequest().Line, "PUT /api/ix/v2/logs");
    EXPECT_THAT(Server.LastRequest().Body,
                StartsWith(R"({"events":[{"Parameters":{},"Timestamp":1736164800000,"InternalDeviceId":"device1",)"
                           R"("SessionId":")" +
                           first.SessionId + R"(","AppInstanceId":")" + first.AppInstanceId +
                           R"(","EventName":"app_install","AppVersion":"1.2.3"},)"));
    EXPECT_THAT(NamesOf(LastBatch()), ElementsAre("app_install", "app_start"));

    RestartEngine();
    // Another seed lets the new session draw another id.
    Random::Seed(2);
    Start();
    EXPECT_THAT(NamesOf(OnDisk()), ElementsAre("app_start"));
    EXPECT_NE(OnDisk()[0].SessionId, first.SessionId);
}

TEST_F(AnalyticsTest, SendersFormatTheirParameters) {
    Start();
    EXPECT_EQ(Written(Analytics().SendBenchmarkViewLoadTime("Board", "WorldMap", 1.5f)),
              R"(load_time_between_views {"from_to_view":"Board -> WorldMap","duration":"1.5000"})");
    // Halves are rounded to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 below is
    // 37.5 and gives 38. An absent view is written as null.
    EXPECT_EQ(Written(Analytics().SendBenchmarkLowMemory(1, 8, {})),
              R"(alert_low_memory {"memory_usage":"1","memory_reserved":"8","memory_usage_percentage":"12",)"
              R"("view_type":null})");
    EXPECT_EQ(Written(Analytics().SendBenchmarkProfile("t", 60, 3, 8)),
              R"(benchmark_profile {"tag":"t","fps":"60","memory_usage":"3","memory_reserved":"8",)"
              R"("memory_usage_percentage":"38"})");
    EXPECT_EQ(Written(AnalyticsExtensions::NonQuizStarted(Analytics(), "Bonus")),
              R"(board_event_started {"event_type":"Bonus"})");
    // Nothing reserved gives 0 instead of a division by zero.
    EXPECT_EQ(AnalyticsService::GetAverageMemoryUsagePercentage(10, 0), 0);

    Analytics().SetPermanentParameter("fps", "60");
    Analytics().SetPermanentParameter("benchmark", "b");
    // The event's own fps wins over the permanent one, while the permanent benchmark, which the
    // event lacks, is added. 2.5 is rounded to the even 2.
    EXPECT_EQ(Written(Analytics().SendBenchmarkFps(2.5f, "Board")),
              R"(benchmark_fps {"fps":"2","view_type":"Board","benchmark":"b"})");
}

TEST_F(AnalyticsTest, NoEventIsLostOrRepeatedAcrossFailedUploadsAndARestart) {
    Server.Answer("500 Broken");
    Start();
    for (int area = 0; area < 57; ++area) {
        Analytics().SendAreaUnlocked(area);
    }
    // The upload is due at 30 seconds, not at 29. The next one, 30 seconds later, meets a
    // connection that is reset, which makes two failed requests.
    Skip(29);
    EXPECT_THAT(Server.Requests(), IsEmpty());
    Skip(1);
    Server.AnswerRaw("", ScriptedServer::Ending::Reset);
    Skip(30);
    EXPECT_THAT(Server.Requests(), SizeIs(2));

    RestartEngine();
    Server.Answer("204 No Content");
    Start();
    const std::vector<AnalyticsEvent> queued = OnDisk();
    // The first run left app_install, app_start and 57 areas, and the restart adds another
    // app_start: 59 + 1 = 60. Batches hold at most 25, so they go out as 25, 25 and 10.
    ASSERT_THAT(queued, SizeIs(60));
    std::vector<AnalyticsEvent> accepted;
    for (const size_t size : {25, 25, 10}) {
        Skip(30);
        EXPECT_THAT(LastBatch(), SizeIs(size));
        std::ranges::copy(LastBatch(), std::back_inserter(accepted));
    }
    EXPECT_EQ(accepted, queued);
    EXPECT_EQ(Files::ReadBytes(File), "");
    Skip(30);
    // Two failed and three accepted requests make five. The empty queue sent nothing in the last
    // interval.
    EXPECT_THAT(Server.Requests(), SizeIs(5));
}

TEST_F(AnalyticsTest, TheWorkerUploadsWhileTheMainThreadAddsAndAuthenticates) {
    Server.Answer("200 OK", "", "Set-Cookie: devicetoken=a; Path=/\r\n");
    Start();
    // No frame waits for the worker here.
    constexpr int count = 150;
    // The loop outlasts the 150 events if need be, so that at least five uploads overlap with the
    // calls from this thread.
    for (int area = 0; area < count || Server.Requests().size() < 5; ++area) {
        if (area < count) {
            Analytics().SendAreaUnlocked(area);
        }
        Api().SetAuthenticated("token");
        Logged.Clear();
        Engine::Current().Step(30);
    }
    // The 150 areas and the two start events fill seven batches of at most 25, so eight cycles are
    // enough to empty the queue.
    for (int cycle = 0; cycle < 8; ++cycle) {
        Skip(30);
    }

    std::vector<int> areas;
    for (const auto& request : Server.Requests()) {
        for (AnalyticsEvent& event : Json::Read<AnalyticEventRequest>(request.Body).Events) {
            if (event.Parameters.contains("area")) {
                areas.push_back(std::stoi(*event.Parameters["area"]));
            }
        }
    }
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    // Comparing the whole sequence shows a lost, a repeated and a misplaced event alike.
    EXPECT_EQ(areas, expected);
    EXPECT_THAT(OnDisk(), IsEmpty());
}

TEST_F(AnalyticsTest, AnOverflowDropsTheOldestHalfAndIsReported) {
    std::string lines;
    // With app_install and app_start these rows make 4000, which is still allowed. The travel
    // event then goes over the limit.
    for (int i = 0; i < 3998; ++i) {
        lines += Line(std::to_string(i));
    }
    Files::Replace(File, lines);
    Start();
    EXPECT_FALSE(Logged.Has("Flushed cache."));
    Analytics().SendTravel();
    RunFrames(3);

    const auto names = NamesOf(OnDisk());
    // Rows 0 to 1999 are dropped and 1998 remain. With app_install, app_start, travel and the
    // alert that makes 2002.
    ASSERT_THAT(names, SizeIs(2002));
    EXPECT_EQ(names.front(), "2000");
    EXPECT_EQ(names.back(), "alert_max_events");
}

TEST_F(AnalyticsTest, QuittingDuringAnUploadIsQuickAndKeepsTheEvents) {
    Server.AnswerRaw("", ScriptedServer::Ending::Stall);
    Start();
    Engine::Current().Step(30);
    // The upload has to be on its way before the next event is added, or quitting would not
    // interrupt anything.
    Server.WaitForRequests(1);
    Analytics().SendTravel();

    const auto before = std::chrono::steady_clock::now();
    RestartEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    // An upload without an answer counts as not accepted, so its two events stay, followed by the
    // one added meanwhile.
    EXPECT_THAT(NamesOf(OnDisk()), ElementsAre("app_install", "app_start", "travel"));
}

TEST_F(AnalyticsTest, AfterCleanupEventsAreKeptButNotSent) {
    Start();
    Analytics().Cleanup();
    Await(Analytics().SendTravel());
    Skip(30);
    EXPECT_THAT(Server.Requests(), IsEmpty());
    EXPECT_THAT(OnDisk(), SizeIs(3));
}

TEST_F(AnalyticsTest, TheFileIsBroughtBackInStepWithTheQueue) {
    const std::string clean = "\xEF\xBB\xBF" + Line("a");
    // In turn: an intact file that keeps its byte order mark, unreadable rows between good ones, a
    // row cut short, and a good last row that only lacks its line break.
    const std::pair<std::string, std::string> cases[] = {
        {clean, clean + Line("early")},
        {Line("a") + "damaged\nnull\n" + Line("b"), Line("a") + Line("b") + Line("early")},
        {Line("a") + R"({"EventNa)", Line("a") + Line("early")},
        {Line("a").substr(0, Line("a").size() - 1), Line("a") + Line("early")},
    };
    for (const auto& [found, expected] : cases) {
        Files::Replace(File, found);
        AnalyticsQueue queue;
        // This event is added and saved before the queue knows its file. It must not get lost, and
        // it comes after the loaded ones.
        queue.Add({.EventName = "early"});
        queue.SaveEventsToDisk();
        queue.LoadEventsFromDisk(File);
        queue.SaveEventsToDisk();
        EXPECT_EQ(Files::ReadBytes(File), expected);
    }
    // The rows "damaged" and "null" and the one cut short make three. The missing line break is no
    // failure.
    EXPECT_EQ(Logged.Count("Failed to deserialize event:"), 3);
}

TEST_F(AnalyticsTest, AFailedWriteIsMadeUpForByTheNext) {
    Files::Replace(File, Line("sent") + Line("a"));
    AnalyticsQueue queue;
    queue.LoadEventsFromDisk(File);
    std::filesystem::rename(File, Home.Path() / "aside");
    // A folder that is not empty takes the file's place, so both adding and removing rows fail
    // while the queue itself moves on.
    std::filesystem::create_directories(File / "in the way");
    queue.Add({.EventName = "b"});
    queue.SaveEventsToDisk();
    queue.Remove(queue.Oldest(1));
    queue.RemoveEventRowsFromDisk();
    EXPECT_TRUE(Logged.Has("Failed to save event to disk."));
    EXPECT_TRUE(Logged.Has("Failed to remove event rows from disk."));

    std::filesystem::remove_all(File);
    std::filesystem::rename(Home.Path() / "aside", File);
    queue.Add({.EventName = "c"});
    // The file still holds "sent" and lacks "b". Appending "c" alone would leave both wrong, so
    // this save has to bring the file back in line with the queue.
    queue.SaveEventsToDisk();
    EXPECT_THAT(NamesOf(OnDisk()), ElementsAre("a", "b", "c"));
}

TEST(AnalyticsQueueTest, AnAcceptedBatchThatAnOverflowDroppedTakesNoOtherEventsAlong) {
    AnalyticsQueue queue;
    for (const char* name : {"a", "b", "c", "d"}) {
        queue.Add({.EventName = name});
    }
    const auto batch = queue.Oldest(2);
    queue.RemoveOldest(3);
    // The batch is a and b, but the overflow has already taken a, b and c. Removing two events
    // from the front by count would take d, which was never sent.
    queue.Remove(batch);
    EXPECT_THAT(NamesOf(queue.Oldest(25).Events), ElementsAre("d"));
}

TEST_F(AnalyticsTest, TrackedExperimentsRideAlongAndAFailedFetchLeavesNone) {
    // Only an experiment with both a tracking key and a group is sent along, and group 0 counts as
    // a group.
    Server.Answer("200 OK", R"([{"sourceCodeKey":"first","trackingKey":"on","trackingGroup":0},
                                {"sourceCodeKey":"noGroup","trackingKey":"x"},
                                {"sourceCodeKey":"noKey","trackingGroup":2}])");
    Start();
    ExperimentsModuleInstaller::Install();
    const auto experiments = Services::Get<IExperimentService>();
    Await(experiments->UpdateExperiments());
    // An experiment is active even if it is not tracked, and its name is matched by case.
    EXPECT_TRUE(experiments->IsActive("noKey"));
    EXPECT_FALSE(experiments->IsActive("nokey"));
    EXPECT_EQ(Written(Analytics().SendTravel()), R"(travel {"experiment1":"on"})");

    // A refused request and a reply that cannot be parsed log different lines, but both clear the
    // experiments of the earlier fetch.
    for (const auto& [status, line] :
         {std::pair{"500 Broken", "Failed to fetch experiments: Broken"}, {"200 OK", "ExperimentsService FAILED"}}) {
        Server.Answer(status, "{");
        Await(experiments->UpdateExperiments());
        EXPECT_TRUE(Logged.Has(line));
        EXPECT_FALSE(experiments->IsExperimentsUpdated());
        EXPECT_FALSE(experiments->IsActive("first"));
    }
}

} // namespace
} // namespace kelmora
