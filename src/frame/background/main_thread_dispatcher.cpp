#include "frame/background/main_thread_dispatcher.hpp"

#include <deque>
#include <mutex>

namespace kelmora {
namespace {

std::mutex queueLock;
std::deque<std::function<void()>> executionQueue;

// The lock is not held while an action runs, so an action may enqueue another.
std::function<void()> TakeNext() {
    const std::scoped_lock lock(queueLock);
    if (executionQueue.empty()) {
        return nullptr;
    }
    auto action = std::move(executionQueue.front());
    executionQueue.pop_front();
    return action;
}

} // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(queueLock);
    if (action) {
        executionQueue.push_back(std::move(action));
    }
}

void MainThreadDispatcher::Update() {
    while (const auto action = TakeNext()) {
        action();
    }
}

void MainThreadDispatcher::OnDestroy() {
    while (TakeNext()) {
    }
}

} // namespace kelmora
