/*
 * Checks how coroutines behave as frames pass: who keeps them alive, what cancels them, where
 * errors go and which thread they resume on. The coroutines append words to a trace as they
 * advance, and the tests step the clock and compare the trace in order. A coroutine runs up to its
 * first wait inside the call that starts it, so some words are there before any frame has run.
 * Thirty frames make half a second here, so waits can be checked to the frame.
 */
#include "engine/tasks/async_semaphore.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/tasks/worker.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class TaskTest : public EngineTest {
protected:
    Trace Steps;
};

struct Sleeper : Component {
    Task<> Sleep(Trace* steps, double seconds) {
        // This lives in the coroutine's own frame, so ending the coroutine during the wait has to
        // destroy the frame to free it.
        const auto local = std::make_unique<int>();
        steps->push_back("asleep");
        co_await Wait::Seconds(seconds);
        steps->push_back("awake in " + GetNode().Name());
    }

    Task<> Stumble() {
        co_await Wait::NextFrame();
        throw std::runtime_error("stumbled");
    }

    using Component::CallRepeating;
    using Component::WhileEnabled;
};

struct Counter : Object {
    Task<int> NextAfter(double seconds) {
        co_await Wait::Seconds(seconds);
        co_return ++Value;
    }

    Task<> DeleteSelfThenWait(std::unique_ptr<Counter>* holder, Trace* steps) {
        // Deletes the object whose method is running. From here on the body may use its
        // parameters, which live in the coroutine's frame, but no members.
        holder->reset();
        co_await Wait::NextFrame();
        steps->push_back("resumed");
    }

    int Value = 0;
};

Task<> FailAfter(double seconds, std::string message) {
    co_await Wait::Seconds(seconds);
    throw std::runtime_error(message);
}

// Takes the task by value, so the waiting coroutine holds its own handle. A cancellation arrives
// as an exception like any other error and is traced with its message.
template <class T>
Task<> Note(Task<T> task, Trace* steps, std::string name) {
    try {
        co_await task;
        steps->push_back(name);
    } catch (const std::exception& error) {
        steps->push_back(name + ": " + error.what());
    }
}

Task<> AskAWorker(Trace* steps) {
    // The lambda runs on a worker thread, while the lines after the await run on the main thread
    // again.
    const bool isJobOnMain = co_await Worker::Run([] { return MainThread::IsCurrent(); });
    steps->push_back(fmt::format("job on the main thread: {}", isJobOnMain));
    steps->push_back(fmt::format("resumed on the main thread: {}", MainThread::IsCurrent()));
}

Task<> Hold(AsyncSemaphore* semaphore, Trace* steps, std::string name, bool fails) {
    // The permit is a local, so it is given back whether the coroutine returns, throws or is
    // stopped.
    const auto permit = co_await semaphore->Acquire();
    steps->push_back(name);
    co_await Wait::Seconds(1);
    if (fails) {
        throw std::runtime_error("failed inside");
    }
}

TEST_F(TaskTest, ACoroutineEndsWithItsComponentAndCancelsThoseWhoAwaitIt) {
    const Ref<Node> node = Node::Create("Bed");
    Note(node->Add<Sleeper>()->Sleep(&Steps, 1), &Steps, "watcher");
    EXPECT_THAT(Steps, ElementsAre("asleep"));

    node->Destroy();
    // Twice the sleeper's wait, so its "awake" would be in the trace if it had lived on.
    RunFor(2);
    EXPECT_THAT(Steps, ElementsAre("asleep", "watcher: The task was cancelled."));
}

TEST_F(TaskTest, ACoroutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    auto counter = std::make_unique<Counter>();
    const Task<> task = counter->DeleteSelfThenWait(&counter, &Steps);
    RunFrames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(Steps.empty());
}

TEST_F(TaskTest, ASharedObjectLivesUntilItsCoroutineEndsAndSeveralMayAwaitIt) {
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> weak = counter;
    const Task<int> task = counter->NextAfter(0.5);
    // Drops the test's last strong reference; from here the running coroutine alone keeps the
    // counter alive.
    counter.reset();
    Note(task, &Steps, "first");
    Note(task, &Steps, "second");

    // Half a second is 30 frames, so after 29 the coroutine still waits and still holds the
    // object.
    RunFrames(29);
    EXPECT_FALSE(weak.expired());
    RunFrames();
    // The body ran once for both waiters: a second run would have raised the value to 2.
    EXPECT_EQ(task.Result(), 1);
    EXPECT_THAT(Steps, ElementsAre("first", "second"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(TaskTest, OnlyAnErrorThatNobodyAwaitsIsLoggedAndFramesGoOn) {
    // The returned task is thrown away, so its error has no receiver and goes to the log.
    FailAfter(0, "dropped");
    Note(FailAfter(0, "awaited"), &Steps, "caught");
    Note(Wait::Seconds(1), &Steps, "later");
    RunFor(1);
    EXPECT_THAT(Logged.TakeUnhandled(), ElementsAre("dropped"));
    EXPECT_THAT(Steps, ElementsAre("caught: awaited", "later"));
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowestBeforeItFails) {
    const Task<> all = WhenAll({FailAfter(0.1, "early"), Wait::Seconds(1)});
    // The early task failed at 0.1 seconds, but the other needs a full second, so the whole is not
    // done yet.
    RunFor(0.5);
    EXPECT_FALSE(all.IsDone());
    EXPECT_THROW(Await(all), std::runtime_error);
}

TEST_F(TaskTest, GameWaitsFollowTheTimeScaleAndRealWaitsCanBeCancelled) {
    std::stop_source source;
    Time::SetScale(0);
    Note(Wait::Seconds(0.1), &Steps, "game");
    Note(Wait::RealSeconds(0.1), &Steps, "real");
    Note(Wait::RealSeconds(1000, source.get_token()), &Steps, "long");
    RunFor(1);
    source.request_stop();
    // The token shares the stop state, so the request still reaches the wait after its source has
    // been replaced.
    source = {};
    RunFrames();
    EXPECT_THAT(Steps, ElementsAre("real", "long: The task was cancelled."));
}

TEST_F(TaskTest, RoutinesStopOnDisableWhilePlainTimedCallsGoOn) {
    const auto sleeper = Node::Create("Bed")->Add<Sleeper>();
    int plain = 0;
    int whileEnabled = 0;
    sleeper->CallRepeating(0, 1, [&] { ++plain; });
    sleeper->WhileEnabled(sleeper->CallRepeating(0, 1, [&] { ++whileEnabled; }));
    sleeper->WhileEnabled(sleeper->Sleep(&Steps, 2));
    sleeper->WhileEnabled(sleeper->Stumble());
    RunFor(1.5);
    EXPECT_THAT(Logged.TakeUnhandled(), ElementsAre("stumbled"));

    // At 1.5 seconds both repeating calls have run at 0 and 1. The plain one goes on at 2 and 3
    // until its node is destroyed at 3.5, which makes 4 against 2.
    sleeper->SetActive(false);
    RunFor(2);
    sleeper->GetNode().Destroy();
    RunFor(2);
    EXPECT_EQ(plain, 4);
    EXPECT_EQ(whileEnabled, 2);
    EXPECT_THAT(Steps, ElementsAre("asleep"));
}

TEST_F(TaskTest, AWorkerRunsElsewhereAndAnswersOnTheMainThread) {
    Await(AskAWorker(&Steps));
    EXPECT_THAT(Steps, ElementsAre("job on the main thread: false", "resumed on the main thread: true"));
    // An exception thrown on the worker is carried over to whoever awaits the task.
    EXPECT_THROW(Await(Worker::Run([] { throw std::out_of_range("no"); })), std::out_of_range);
}

// A job that outlasts the patience, as on a busy machine, still ends before the clock moves on; a request, or a job
// while it waits for one, is waited for only as long as the patience, and the job again once it has its answer.
TEST_F(TaskTest, ASteppedClockWaitsForAJobHoweverLongItTakesButForARequestOnlyWithinItsPatience) {
    constexpr std::chrono::milliseconds PATIENCE{10};
    constexpr std::chrono::milliseconds SLOW{200};
    // Shared with the job by copy, so the counter outlives this function if the job does.
    const auto steps = std::make_shared<std::atomic<int>>(0);
    const Task<> slow = Worker::Run([steps, SLOW] {
        std::this_thread::sleep_for(SLOW);
        ++*steps;
    });
    PendingWork::WaitForAll(PATIENCE);
    EXPECT_EQ(*steps, 1);
    Await(slow);

    const auto isAnswered = std::make_shared<std::atomic<bool>>(false);
    const Task<> asking = Worker::Run([steps, isAnswered, SLOW] {
        {
            // While this object lives, the job counts as a request and not as a job, which the two
            // checks below rely on.
            const PendingWork::WaitingForRequest waiting;
            while (!*isAnswered) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        std::this_thread::sleep_for(SLOW);
        ++*steps;
    });
    PendingWork::WaitForAll(PATIENCE);
    EXPECT_TRUE(PendingWork::Exists(PendingWork::Kind::Request));
    EXPECT_FALSE(PendingWork::Exists(PendingWork::Kind::Job));
    *isAnswered = true;
    // The worker needs a moment to see the answer and leave the scope. Without this loop the next
    // wait could still find a request and give up after 10 ms, before the job's last 200 ms are
    // over.
    while (PendingWork::Exists(PendingWork::Kind::Request)) {
        std::this_thread::yield();
    }
    PendingWork::WaitForAll(PATIENCE);
    EXPECT_EQ(*steps, 2);
    Await(asking);

    const PendingWork unanswered(PendingWork::Kind::Request);
    PendingWork::WaitForAll(PATIENCE);
    EXPECT_TRUE(PendingWork::Exists());
}

TEST_F(TaskTest, TheSemaphoreServesInOrderHoweverItsHoldersEnd) {
    // The holders keep a plain pointer to it, so it must outlive them.
    AsyncSemaphore semaphore;
    Hold(&semaphore, &Steps, "a", true);
    const Task<> leaver = Hold(&semaphore, &Steps, "leaver", false);
    Hold(&semaphore, &Steps, "b", false);
    // The leaver is stopped while still in the queue, so its turn must pass to "b".
    leaver.Stop();
    RunFor(1);
    Hold(&semaphore, &Steps, "c", false);
    RunFor(3);
    EXPECT_THAT(Steps, ElementsAre("a", "b", "c"));
    EXPECT_THAT(Logged.TakeUnhandled(), ElementsAre("failed inside"));
    EXPECT_TRUE(semaphore.IsIdle());
}

TEST_F(TaskTest, TheEngineEndsWaitingCoroutinesWhenItGoes) {
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> weak = counter;
    // The exchange empties the local pointer, and the temporary dies with the statement, so the
    // waiting coroutine is the sole owner.
    std::exchange(counter, nullptr)->NextAfter(1000);
    RestartEngine();
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace kelmora
