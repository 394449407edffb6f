/*
 * Carries actions from other threads to the main one, and keeps track of the work under way
 * elsewhere. Post fills a queue under one mutex, and RunPosted takes the whole queue and runs it.
 * PendingWork enters itself in a list under another mutex, and WaitForAll sleeps until that list
 * is empty or what is left has used up its patience.
 */
#include "engine/tasks/main_thread.hpp"

#include "engine/core/errors.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kelmora {
namespace {

std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::mutex workMutex;
std::condition_variable workEnded;
std::list<PendingWork::Under> underWay;
// The innermost work of this thread; each Running puts the outer one back when it goes.
thread_local PendingWork* running = nullptr;

// Leaves an empty queue behind, so that the actions run without the mutex: one may call Post
// without a deadlock, and what it adds waits for the next round.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Post(std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void MainThread::Adopt() {
    mainThread = std::this_thread::get_id();
}

void MainThread::RunPosted() {
    for (const auto& action : TakePosted()) {
        Guarded(action);
    }
}

void MainThread::DiscardPosted() {
    // A discarded action may post another as it dies.
    while (!TakePosted().empty()) {
    }
}

PendingWork::Running::Running(PendingWork& work) : _outer(std::exchange(running, &work)) {}

PendingWork::Running::~Running() {
    running = _outer;
}

PendingWork::WaitingForRequest::WaitingForRequest() : _work(running) {
    if (_work) {
        _kind = _work->Become(Kind::Request);
    }
}

PendingWork::WaitingForRequest::~WaitingForRequest() {
    if (_work) {
        // Goes back to the kind it found, so of nested waits only the outermost makes the work a
        // job again.
        _work->Become(_kind);
    }
}

PendingWork::PendingWork(Kind kind) {
    const std::scoped_lock lock(workMutex);
    _under = underWay.insert(underWay.end(), {std::chrono::steady_clock::now(), kind});
}

PendingWork::~PendingWork() {
    const std::scoped_lock lock(workMutex);
    underWay.erase(_under);
    workEnded.notify_all();
}

PendingWork::Kind PendingWork::Become(Kind kind) {
    const std::scoped_lock lock(workMutex);
    // The start is renewed along with the kind, so the patience counts from the change.
    const Kind was = std::exchange(*_under, {std::chrono::steady_clock::now(), kind}).What;
    // One who waits for a job as long as it takes gives up on a request sooner.
    workEnded.notify_all();
    return was;
}

bool PendingWork::Exists() {
    const std::scoped_lock lock(workMutex);
    return !underWay.empty();
}

bool PendingWork::Exists(Kind kind) {
    const std::scoped_lock lock(workMutex);
    return std::ranges::any_of(underWay, [kind](const Under& work) { return work.What == kind; });
}

void PendingWork::WaitForAll(std::chrono::milliseconds patience) {
    const std::chrono::milliseconds jobPatience = std::max<std::chrono::milliseconds>(patience, LONGEST_JOB);
    std::unique_lock lock(workMutex);
    // Gives the last deadline of all. With a patience of 100 ms, a job has 60 s from its start and
    // a request 100 ms. An empty list gives the earliest time there is, which ends the loop below.
    const auto until = [&] {
        auto latest = std::chrono::steady_clock::time_point::min();
        for (const Under& work : underWay) {
            latest = std::max(latest, work.Start + (work.What == Kind::Job ? jobPatience : patience));
        }
        return latest;
    };
    // Waiting releases the mutex, so work may have ended, begun or changed its kind by the time
    // this wakes; the deadline is therefore worked out anew.
    for (auto end = until(); std::chrono::steady_clock::now() < end; end = until()) {
        workEnded.wait_until(lock, end);
    }
}

} // namespace kelmora
