#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace kelmora {

/// The outcome of an operation whose failure is expected, with what it brought.
template <class T = void>
struct TaskResult {
    T Content{};
    bool IsSuccessful = false;
    std::string Message;
};

template <>
struct TaskResult<void> {
    bool IsSuccessful = false;
    std::string Message;
};

enum class PendingTaskStatus { Pending, Success, Failed };
BOOST_DESCRIBE_ENUM(PendingTaskStatus, Pending, Success, Failed)

/// What can be told of a pending task without knowing the type of its result.
class IPendingTaskState {
public:
    virtual ~IPendingTaskState() = default;

    virtual PendingTaskStatus Status() const = 0;
    virtual std::string Message() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

/// A download or a load that is polled rather than awaited.
template <class T>
class IPendingTask : public IPendingTaskState {
public:
    virtual T Result() const = 0;
};

} // namespace kelmora
