#pragma once

#include "engine/tasks/task.hpp"

#include <functional>

namespace kelmora::RequestHelper {
namespace detail {

/// Logs the error, and tells whether another attempt might go better.
bool ReportFailedAttempt(const std::exception_ptr& error);
Task<> PauseAfterAttempt(int attempt, int baseDelayMs);
void ReportMaxRetriesReached();

} // namespace detail

/// Calls again, after pauses that double, while the call throws a transport error or is cancelled. Any result counts as
/// final, also that of a failed request. Never throws: in the end, or at once for any other error, it gives `T{}`.
template <class T>
Task<T> ExecuteWithExponentialBackoff(std::function<Task<T>()> httpCall, int maxRetries, int baseDelayMs) {
    for (int attempt = 0; attempt < maxRetries; ++attempt) {
        try {
            co_return co_await httpCall();
        } catch (const std::exception&) {
            if (!detail::ReportFailedAttempt(std::current_exception())) {
                co_return T{};
            }
        }
        co_await detail::PauseAfterAttempt(attempt, baseDelayMs);
    }
    detail::ReportMaxRetriesReached();
    co_return T{};
}

} // namespace kelmora::RequestHelper
