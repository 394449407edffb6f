#pragma once

#include "engine/tasks/wait.hpp"
#include "frame/core/task_result.hpp"

namespace kelmora {

/// Reports on a load by looking at it ten times a second. A load from the device has no steps to tell of, so the
/// progress stays 0.
template <class T>
class AsyncOperationPendingTask final : public IPendingTask<T>, public Object {
public:
    explicit AsyncOperationPendingTask(Task<T> handle) : _handle(std::move(handle)) { Poll(); }

    PendingTaskStatus Status() const override { return _status; }
    std::string Message() const override { return _message; }
    float Progress() const override { return 0; }
    T Result() const override { return _result; }

private:
    static constexpr double POLL_SECONDS = 0.1;

    Task<> Poll() {
        while (!_handle.IsDone()) {
            co_await Wait::RealSeconds(POLL_SECONDS);
        }
        try {
            _result = _handle.Result();
            _status = PendingTaskStatus::Success;
        } catch (const std::exception& error) {
            _message = error.what();
            _status = PendingTaskStatus::Failed;
        }
    }

    Task<T> _handle;
    PendingTaskStatus _status = PendingTaskStatus::Pending;
    std::string _message;
    T _result{};
};

} // namespace kelmora
