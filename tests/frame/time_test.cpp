/*
 * Checks the code that depends on time: duration texts, rate limits, delayed calls, repeating
 * background tasks and the queue for the main thread. The tests advance the clock in chosen steps
 * and collect what ran, often as a string of letters, so that order and count show together.
 * Failures thrown by timed actions are collected from the log, since they do not reach the caller.
 */
#include "engine/tasks/worker.hpp"
#include "engine/time/calendar.hpp"
#include "frame/background/background_worker.hpp"
#include "frame/background/main_thread_dispatcher.hpp"
#include "frame/core/core_module_installer.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/core/random_number_helpers.hpp"
#include "frame/services/services.hpp"
#include "frame/time/timers.hpp"
#include "frame/time/unix_time.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {

namespace {

using namespace std::chrono_literals;
using TimeTest = EngineTest;

TEST_F(TimeTest, DurationsReadAsDaysOrHoursAndMinutes) {
    // Whole units are cut, so 51 hours is 2 days and a second short of a day is 23h59m. Negative
    // durations read as zero.
    const std::pair<std::chrono::seconds, std::string> cases[] = {
        {51h, "2 days"}, {29h, "1 day"}, {24h - 1s, "23h59m"}, {5h + 7min, "05h07m"}, {-30s, "00h00m"}};
    for (const auto& [duration, text] : cases) {
        EXPECT_EQ(DateTimeExtensions::ToPresentation(duration), text);
    }
    // The true distance to that moment does not fit an int, so the result stays at the lowest
    // value instead of wrapping.
    EXPECT_EQ(DateTimeExtensions::SecondsUntilNow(INT32_MIN), INT32_MIN);
    EXPECT_EQ(DateTimeExtensions::ToInvariantCultureString(FromUnixSeconds(1798509186)), "12/29/2026 01:53:06");
    EXPECT_EQ(DateTimeExtensions::ToMilliseconds(1.2345f), 1234);
}

TEST_F(TimeTest, ARandomNumberAvoidsTheExcludedOnes) {
    // The 9 lies outside 1 to 5 and must not reduce the number of candidates. That leaves 1, 3 and
    // 5, with the upper bound included.
    const int excluded[] = {2, 4, 9};
    std::set<int> drawn;
    // With three even candidates, 100 draws have practically no chance of missing one.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(RandomNumberHelpers::RandomNumberExcept(1, 5, excluded));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1, 3, 5));
    EXPECT_ANY_THROW(RandomNumberHelpers::RandomNumberExcept(4, 1, excluded));
}

TEST_F(TimeTest, InteractionsAreHalfASecondApartFromLaunchOn) {
    CoreModuleInstaller::Install();
    EXPECT_EQ(Services::GlobalServiceCount(), 2);
    std::string admitted;
    // Attempts come at 0, 0.25, 0.5 s and so on. Launch counts as an interaction, so the first is
    // admitted at 0.5 s and the next at 1 s; refused attempts do not push the limit back.
    for (int quarterSecond = 0; quarterSecond < 6; ++quarterSecond) {
        admitted += Services::Get<IInteractionLimiter>()->TryInteract() ? 'y' : 'n';
        RunFor(0.25);
    }
    EXPECT_EQ(admitted, "nnynyn");
    // The installer has already created a worker, and a second one is refused.
    EXPECT_THROW(BackgroundWorker::Instantiate(), std::logic_error);
}

TEST_F(TimeTest, TheRateLimiterRunsTheFirstAndTheNewestAndSurvivesAFailure) {
    TimerRateLimiter limiter(0.2f);
    std::string ran;
    RunFor(1);
    // The limiter is idle, so a runs at once. Then b waits and is replaced by c, which runs 0.2 s
    // later.
    for (const char name : {'a', 'b', 'c'}) {
        limiter.Trigger([&ran, name] { ran += name; });
    }
    RunFor(0.25);
    limiter.Trigger([] { throw std::runtime_error("late"); });
    RunFor(1);
    // Nothing runs the clock after this call, so d must run immediately, which also shows that the
    // failed action did not block the limiter.
    limiter.Trigger([&] { ran += 'd'; });
    EXPECT_EQ(ran, "acd");
    EXPECT_THAT(Logged.TakeUnhandled(), testing::ElementsAre("late"));
}

TEST_F(TimeTest, TheDebouncerRunsTheFirstActionAfterTheLastTrigger) {
    TimerDebouncer debouncer(1);
    std::string ran;
    debouncer.Trigger([&] { ran += 'a'; });
    RunFor(0.8);
    // This moves the deadline from 1 s to 1.8 s but keeps the first action. Nothing has run at 1.6
    // s, and at 2 s it is a that has run, not b.
    debouncer.Trigger([&] { ran += 'b'; });
    RunFor(0.8);
    EXPECT_EQ(ran, "");
    RunFor(0.4);
    EXPECT_EQ(ran, "a");
}

TEST_F(TimeTest, ADelayedCallCanBeCancelledAndMayReplaceItsOwnCaller) {
    int calls = 0;
    DelayedFunctionCaller cancelled;
    // Adding 100 makes a call that slipped past the cancel easy to tell from the expected 1.
    cancelled.CallFunctionWithDelay([&] { calls += 100; }, 500);
    cancelled.Cancel();

    auto caller = std::make_unique<DelayedFunctionCaller>();
    caller->CallFunctionWithDelay(
        [&] {
            caller->Cancel();
            // This destroys the caller inside its own callback. The next line still uses the
            // lambda's captures, so the running call has to keep the function alive by itself.
            caller.reset();
            ++calls;
        },
        500);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

// Removes itself from within its third run, so the worker must allow a task to leave while it is
// running.
struct ThreeBeats : BackgroundTask {
    float Delay() const override { return 5; }
    float RepeatInterval() const override { return 4; }
    Task<> Run() override {
        // Rounding hides the part of a frame by which a run can come late.
        Times.push_back(RoundToInt(Time::Game()));
        if (Times.size() == 3) {
            Services::Get<IBackgroundWorker>()->RemoveTask(*this);
        }
        co_return;
    }

    std::vector<int> Times;
};

TEST_F(TimeTest, ABackgroundTaskRepeatsUntilItRemovesItself) {
    CoreModuleInstaller::Install();
    const auto task = std::make_shared<ThreeBeats>();
    Services::Get<IBackgroundWorker>()->AddTask(task);
    // This is a different object of the same type, and it is refused all the same.
    EXPECT_THROW(Services::Get<IBackgroundWorker>()->AddTask(std::make_shared<ThreeBeats>()), std::invalid_argument);
    // Runs fall at 5, 5 + 4 = 9 and 13 s. Thirty seconds leave room for more, so a failed removal
    // would show.
    RunFor(30);
    EXPECT_THAT(task->Times, testing::ElementsAre(5, 9, 13));
    EXPECT_TRUE(Logged.Has("Removed background task: ThreeBeats"));
}

TEST_F(TimeTest, TheDispatcherKeepsWhatAFailedActionLeftForTheNextFrame) {
    std::string ran;
    // The actions are queued from a worker thread before a dispatcher exists, so the queue cannot
    // depend on the component.
    Await(Worker::Run([&] {
        MainThreadDispatcher::Enqueue([&] { ran += 'a'; });
        MainThreadDispatcher::Enqueue([] { throw std::runtime_error("no"); });
        MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { ran += 'b'; }); });
    }));
    Node::Create("Dispatcher")->Add<MainThreadDispatcher>();
    // The failure ends this round after a, with the third action still queued. The next round runs
    // it, and also the b that it queues.
    RunFrames();
    EXPECT_EQ(ran, "a");
    RunFrames();
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(Logged.TakeUnhandled().size(), 1u);
}

} // namespace

} // namespace kelmora
