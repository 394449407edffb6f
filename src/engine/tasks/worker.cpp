/*
 * Passes jobs from Enqueue through a locked queue to a few threads, and their outcome back through
 * MainThread::Post. Threads start with the first jobs, one per call up to the limit, and each
 * loops over Take and Execute until the pool closes and the queue is empty.
 */
#include "engine/tasks/worker.hpp"

#include "engine/tasks/main_thread.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kelmora {
namespace {

constexpr size_t THREAD_COUNT = 3;

struct QueuedJob {
    std::function<void()> Work;
    std::function<void(std::exception_ptr)> Deliver;
    // Made on queuing, so a job counts as under way while it is still in line.
    std::unique_ptr<PendingWork> Pending = std::make_unique<PendingWork>(PendingWork::Kind::Job);
    std::exception_ptr Error;
};

void Execute(std::shared_ptr<QueuedJob> job) {
    // Lives until after the Post below, so whoever sees the work gone finds its result already
    // queued.
    const auto pending = std::move(job->Pending);
    try {
        const PendingWork::Running running(*pending);
        job->Work();
    } catch (...) {
        job->Error = std::current_exception();
    }
    // The last reference moves into the action, so the job and its captures die with it on the
    // main thread.
    MainThread::Post([job = std::move(job)] { job->Deliver(job->Error); });
}

} // namespace

struct Worker::Pool {
    /// Empty once the pool is closing and nothing is left.
    std::shared_ptr<QueuedJob> Take(const std::stop_token& closing) {
        std::unique_lock lock(Mutex);
        // While closing, this still gives true as long as jobs are left, so they are all taken
        // before the threads end.
        if (!JobAdded.wait(lock, closing, [this] { return !Jobs.empty(); })) {
            return nullptr;
        }
        auto job = std::move(Jobs.front());
        Jobs.pop_front();
        return job;
    }

    std::mutex Mutex;
    std::condition_variable_any JobAdded;
    std::deque<std::shared_ptr<QueuedJob>> Jobs;
    // Declared last and so destroyed first: the threads are joined while the queue and the mutex
    // still exist.
    std::vector<std::jthread> Threads;
};

Worker::Worker() : _pool(std::make_unique<Pool>()) {}

Worker::~Worker() = default;

void Worker::Join() {
    // Destroying a jthread requests its stop and then joins it, so this blocks until the queue is
    // worked off.
    _pool->Threads.clear();
}

void Worker::Enqueue(std::function<void()> work, std::function<void(std::exception_ptr)> deliver) {
    {
        const std::scoped_lock lock(_pool->Mutex);
        _pool->Jobs.push_back(std::make_shared<QueuedJob>(std::move(work), std::move(deliver)));
    }
    _pool->JobAdded.notify_one();
    if (_pool->Threads.size() < THREAD_COUNT) {
        _pool->Threads.emplace_back([pool = _pool.get()](const std::stop_token& closing) {
            while (auto job = pool->Take(closing)) {
                Execute(std::move(job));
            }
        });
    }
}

} // namespace kelmora
