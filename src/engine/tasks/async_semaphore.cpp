/*
 * Counts the places taken and hands a freed one straight to the longest waiter. Acquire takes a
 * place and completes its task at once, or queues a completion source that a dying permit later
 * fulfils. Semaphore and permits share one state, so a permit may outlive the semaphore.
 */
#include "engine/tasks/async_semaphore.hpp"

#include "engine/tasks/main_thread.hpp"

#include <deque>

namespace kelmora {

struct AsyncSemaphore::State {
    int Places = 0;
    int Taken = 0;
    std::deque<CompletionSource<Permit>> Line;
};

AsyncSemaphore::Permit::~Permit() {
    // A permit that was moved from has no state, so its place is given back once.
    if (!_state) {
        return;
    }
    if (_state->Line.empty()) {
        --_state->Taken;
        return;
    }
    // The place passes on without being freed, so that nobody can jump the line meanwhile.
    MainThread::Post([state = _state, next = _state->Line.front()] { next.SetResult(state); });
    _state->Line.pop_front();
}

AsyncSemaphore::AsyncSemaphore(int places) : _state(std::make_shared<State>(places)) {}

Task<AsyncSemaphore::Permit> AsyncSemaphore::Acquire() {
    const CompletionSource<Permit> source;
    if (_state->Taken < _state->Places) {
        ++_state->Taken;
        source.SetResult(_state);
    } else {
        _state->Line.push_back(source);
    }
    return source.GetTask();
}

bool AsyncSemaphore::IsIdle() const {
    // A place that is being passed on still counts as taken.
    return _state->Taken == 0;
}

} // namespace kelmora
