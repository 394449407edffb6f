#pragma once

#include "engine/files/files.hpp"
#include "engine/tasks/task.hpp"
#include "frame/core/task_result.hpp"

#include <functional>

namespace kelmora {

/// The download of one bundle, which it holds in memory until all of it has come. Hold it by `std::shared_ptr`.
class PendingDownloadTask final : public IPendingTask<std::string>, public Object {
public:
    /// `onSaved` runs once the file is whole, before the status turns to success.
    Task<> StartDownloadAsync(std::string url, Files::Path savePath, std::function<void()> onSaved);

    PendingTaskStatus Status() const override { return _status; }
    std::string Message() const override { return _message; }
    float Progress() const override { return _progress; }
    std::string Result() const override { return _result; }

private:
    PendingTaskStatus _status = PendingTaskStatus::Pending;
    std::string _message;
    float _progress = 0;
    std::string _result;
};

/// Stands for a download that was not needed.
class CompletedPendingTask final : public IPendingTask<std::string> {
public:
    explicit CompletedPendingTask(std::string result) : _result(std::move(result)) {}

    PendingTaskStatus Status() const override { return PendingTaskStatus::Success; }
    std::string Message() const override { return {}; }
    float Progress() const override { return 1; }
    std::string Result() const override { return _result; }

private:
    std::string _result;
};

} // namespace kelmora
