/*
 * Checks that experiments, analytics, the profiler and the crash reporter neither hold up the
 * start of the game nor its end. The tests start the game against the fixture's usual backend, a
 * scripted server or an address given to stand for no backend, and then read the log and the files
 * under Home. Keys are put into the environment before the start and taken out afterwards, so that
 * they do not reach the next test.
 */
#include "backend/analytics/analytics_service.hpp"
#include "engine/files/files.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/services/services.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_server.hpp"

namespace kelmora {
namespace {

using namespace testing;

class TelemetryStartUpTest : public GameTest {
protected:
    void StartUp() {
        Launch.FirstScene = "Test";
        // The device_info event serves as the sign that start-up has come far enough for the
        // checks.
        Game().WaitUntil([&] { return Logged.Has("device_info"); });
    }
};

// The start goes on while the experiments are fetched: the crash switch and the start's events find none, and only the
// events after their arrival carry them.
TEST_F(TelemetryStartUpTest, TheStartGoesOnWithoutTheExperimentsAndLaterEventsCarryThem) {
    StartUp();
    // The conditions are joined for a single line, so another event cannot satisfy a part of them.
    EXPECT_THAT(Logged.Lines(), Contains(AllOf(HasSubstr("device_info"), HasSubstr("release_2511"),
                                               Not(HasSubstr("sentryZeduruda_on")))));
    Guarded([] { throw std::runtime_error("not reported"); });
    EXPECT_THAT(Logged.TakeUnhandled(), SizeIs(1));
    // The exception is logged as unhandled but leaves no crash file, because the switch was read
    // before the experiments came.
    EXPECT_FALSE(std::filesystem::exists(Home.Path() / "device/crashes.jsonl"));

    Game().WaitUntil([&] { return Logged.Has("Experiment: "); });
    Services::Get<IAnalyticsService>()->SendTravel();
    EXPECT_THAT(Logged.Lines(), Contains(AllOf(HasSubstr("travel"), HasSubstr("sentryZeduruda_on"))));
    // Uploads are 30 seconds apart, so 31 leaves room for one whole interval.
    Game().WaitUntil([&] { return Logged.Has("PUT Analytics 204"); }, 31);
}

TEST_F(TelemetryStartUpTest, AStalledExperimentsRequestHoldsUpNothing) {
    ScriptedServer server;
    // This answer goes to the other requests. The experiments path alone gets a connection that
    // stays open without a reply.
    server.Answer("503 Service Unavailable");
    server.AnswerRawTo("POST /api/v3/experiments", "", ScriptedServer::Ending::Stall);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = server.SiteRoot();
    StartUp();
    unsetenv("KELMORA_SIGNING_KEY");
    unsetenv("KELMORA_CLIENT_MAGIC");

    // A failure line would mean that the request had ended. Its absence shows that start-up
    // finished while the request was still open.
    EXPECT_FALSE(Logged.Has("Failed to fetch experiments"));
    // It is the one that stalls.
    Game().WaitUntil([&] {
        return std::ranges::count(server.Requests(), "POST /api/v3/experiments", &ScriptedServer::Request::Line) == 1;
    });
}

TEST_F(TelemetryStartUpTest, WithoutABackendTheCrashReporterIsClosed) {
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = "http://127.0.0.1:1";
    StartUp();
    unsetenv("KELMORA_SIGNING_KEY");
    unsetenv("KELMORA_CLIENT_MAGIC");

    Guarded([] { throw std::runtime_error("not reported"); });
    EXPECT_THAT(Logged.TakeUnhandled(), SizeIs(1));
    EXPECT_FALSE(std::filesystem::exists(Home.Path() / "device/crashes.jsonl"));
}

TEST_F(TelemetryStartUpTest, TheProfilerReportsLoadsEachProfileOnceAndLowMemory) {
    StartUp();
    const auto profiler = Services::Get<INewProfilerService>();
    profiler->SetView("Splash", 1);
    profiler->SetView("Board", 2);
    profiler->EndProfile("Startup");
    // The first call reports the profile and removes its tag, so the second finds none and logs
    // that instead. Hence each line is counted once below.
    profiler->EndProfile("Startup");
    // These frames give the profiler a frame rate to report, which is expected at 59 or 60.
    Game().Wait(2.5);
    Engine::Current().NotifyLowMemory();
    Game().WaitUntil([&] { return Logged.Has("alert_low_memory"); }, 1);

    EXPECT_TRUE(Logged.Has("Launch -> Splash"));
    EXPECT_TRUE(Logged.Has("Splash -> Board"));
    EXPECT_EQ(Logged.Count(R"("tag": "Startup")"), 1);
    EXPECT_EQ(Logged.Count("Tag Startup does not exist"), 1);
    EXPECT_THAT(Logged.Lines(), Contains(AllOf(HasSubstr("alert_low_memory"), HasSubstr(R"("view_type": "Board")"),
                                               ContainsRegex(R"re("fps": "(59|60)")re"))));
}

TEST_F(TelemetryStartUpTest, QuittingWithRequestsInFlightTakesUnderTwoSeconds) {
    ScriptedServer server;
    server.AnswerRaw("", ScriptedServer::Ending::Stall);
    setenv("KELMORA_SIGNING_KEY", "01234567-89AB-CDEF-0123-456789ABCDEF", 1);
    setenv("KELMORA_CLIENT_MAGIC", "0a1b2c3d4", 1);
    Launch.SiteRoot = server.SiteRoot();
    Launch.FirstScene = "Test";
    // By now an upload is under way that no answer will end, so quitting has to break it off.
    Game().WaitUntil([&] { return Logged.Has("Trying to send"); }, 31);
    unsetenv("KELMORA_SIGNING_KEY");
    unsetenv("KELMORA_CLIENT_MAGIC");

    const auto before = std::chrono::steady_clock::now();
    StopGame();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    // The server accepted nothing, so the start event must still be in the file for a later run.
    EXPECT_THAT(Files::ReadText(Home.Path() / "data/analytics_log.json").value(), HasSubstr("app_start"));
}

} // namespace
} // namespace kelmora
