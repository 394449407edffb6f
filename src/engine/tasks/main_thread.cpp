#include "engine/tasks/main_thread.hpp"

#include "engine/core/errors.hpp"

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
std::list<std::chrono::steady_clock::time_point> workStarts;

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

PendingWork::PendingWork() {
    const std::scoped_lock lock(workMutex);
    _start = workStarts.insert(workStarts.end(), std::chrono::steady_clock::now());
}

PendingWork::~PendingWork() {
    const std::scoped_lock lock(workMutex);
    workStarts.erase(_start);
    workEnded.notify_all();
}

bool PendingWork::Exists() {
    const std::scoped_lock lock(workMutex);
    return !workStarts.empty();
}

void PendingWork::WaitForAll(std::chrono::milliseconds patience) {
    std::unique_lock lock(workMutex);
    while (!workStarts.empty() && std::chrono::steady_clock::now() < workStarts.back() + patience) {
        workEnded.wait_until(lock, workStarts.back() + patience);
    }
}

} // namespace kelmora
