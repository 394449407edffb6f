/*
 * Turns caught exceptions into text, and counts, logs and passes on those that reach the engine.
 * `Guarded` ends in `Report` when its callback throws, on whichever thread that happens.
 */
#include "engine/core/errors.hpp"

#include "engine/core/log.hpp"

#include <fmt/format.h>

#include <atomic>
#include <mutex>

namespace kelmora {

void ThrowMissing(std::string_view typeName) {
    throw MissingObjectError(fmt::format("The {} is missing or has been destroyed.", typeName));
}

std::string ErrorMessage(const std::exception_ptr& error) {
    try {
        // Throwing it again is the way to reach the exception's type; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An error of an unknown kind.";
    }
}

namespace UnhandledErrors {
namespace {

std::atomic<int> count;
std::mutex listenerMutex;
std::function<void(const std::string&)> currentListener;

} // namespace

void Report(const std::exception_ptr& error) {
    const std::string message = ErrorMessage(error);
    ++count;
    Log::Error("Unhandled error: " + message);

    // Held through the call, so listeners run one at a time and `SetListener` waits for a running
    // one. The mutex is not recursive: a listener must neither report nor replace itself.
    const std::scoped_lock lock(listenerMutex);
    try {
        if (currentListener) {
            currentListener(message);
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("The error could not be recorded: {}", failure.what()));
    }
}

int Count() {
    return count;
}

void SetListener(std::function<void(const std::string&)> listener) {
    const std::scoped_lock lock(listenerMutex);
    currentListener = std::move(listener);
}

} // namespace UnhandledErrors
} // namespace kelmora
