/*
 * Runs the life of a coroutine behind a task. Begin lists it as live, Await parks it among the
 * waiters of another task, and Finish or Stop settles it, destroys its frame and wakes its own
 * waiters. Waiters are held weakly, so one that is gone by then is passed over.
 */
#include "engine/tasks/task.hpp"

#include "engine/tasks/main_thread.hpp"

namespace kelmora {
namespace detail {
namespace {

/// Every coroutine that has begun and not ended, so that the engine can end them all.
std::list<TaskCore*> liveCoroutines;

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskCore::~TaskCore() {
    if (_status == TaskStatus::Failed && !_wasObserved) {
        UnhandledErrors::Report(_error);
    }
}

void TaskCore::ThrowUnlessSucceeded() {
    switch (_status) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Running: throw std::logic_error("The task has no result yet.");
    case TaskStatus::Cancelled: throw TaskCancelled();
    // Throwing the error counts as looking at it, which keeps the destructor from reporting it.
    case TaskStatus::Failed: _wasObserved = true; std::rethrow_exception(_error);
    }
}

void TaskCore::Begin(std::coroutine_handle<> frame, const Object* owner) {
    _frame = frame;
    _isExecuting = true;
    _placeAmongLive = liveCoroutines.insert(liveCoroutines.end(), this);
    if (!owner) {
        return;
    }
    _sharedOwner = Lifetime(owner).Pin();
    _isStopRequested = Lifetime(owner).HasEnded();
    if (!_sharedOwner) {
        auto& coroutines = owner->_life->Coroutines;
        // Sweeps out ended coroutines at each addition, so the list of a long-lived owner does not
        // keep growing.
        std::erase_if(coroutines, [](const auto& coroutine) { return coroutine.expired(); });
        coroutines.push_back(weak_from_this());
    }
}

// True leaves the coroutine suspended. A stop requested while it was executing takes effect here,
// even if the awaited task is already done. Stop destroys the frame and the awaiter in it, so the
// caller holds its own pointer to this core.
bool TaskCore::Await(TaskCore& awaited) {
    if (awaited._status != TaskStatus::Running && !_isStopRequested) {
        return false;
    }
    _isExecuting = false;
    if (_isStopRequested) {
        Stop();
    } else {
        awaited._waiters.push_back(weak_from_this());
    }
    return true;
}

void TaskCore::Finish() {
    _status = !_error ? TaskStatus::Succeeded : IsCancellation(_error) ? TaskStatus::Cancelled : TaskStatus::Failed;
    // The status is settled first, so a destructor in the frame that stops this task changes
    // nothing. The locals are gone before a waiter goes on.
    DestroyFrame();
    for (const auto& weak : std::exchange(_waiters, {})) {
        if (const auto waiter = weak.lock()) {
            waiter->Resume();
        }
    }
}

void TaskCore::Stop() {
    if (_status != TaskStatus::Running) {
        return;
    }
    // The frame of executing code can't be destroyed under it, so the next Await does it.
    if (_isExecuting) {
        _isStopRequested = true;
        return;
    }
    _status = TaskStatus::Cancelled;
    DestroyFrame();
    for (auto& weak : std::exchange(_waiters, {})) {
        MainThread::Post([weak = std::move(weak)] {
            if (const auto waiter = weak.lock()) {
                waiter->Resume();
            }
        });
    }
}

void TaskCore::StopAll() {
    while (!liveCoroutines.empty()) {
        // The frame holds a reference to its core, so this one keeps the core alive while Stop
        // destroys the frame. The loop also catches coroutines that begin meanwhile.
        const auto coroutine = liveCoroutines.back()->shared_from_this();
        coroutine->Stop();
    }
}

void TaskCore::Resume() {
    // A waiter that was stopped after its wake-up was posted has no frame left.
    if (_frame) {
        _isExecuting = true;
        _frame.resume();
    }
}

void TaskCore::DestroyFrame() {
    if (_frame) {
        liveCoroutines.erase(_placeAmongLive);
        // The handle is emptied before the frame dies, so that a nested call finds nothing to
        // destroy. The owner is let go last, since the locals may still use it.
        std::exchange(_frame, nullptr).destroy();
        _sharedOwner.reset();
    }
}

} // namespace detail

namespace {

// Gives a task without a value one to collect, so that the other WhenAll can do the waiting; an
// error passes through.
Task<bool> WithResult(Task<> task) {
    co_await task;
    co_return true;
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<Task<bool>> withResults;
    for (const Task<>& task : tasks) {
        withResults.push_back(WithResult(task));
    }
    co_await WhenAll(std::move(withResults));
}

} // namespace kelmora
