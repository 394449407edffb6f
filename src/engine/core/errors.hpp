#pragma once

#include "engine/core/type_name.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace kelmora {

/// An empty or dead handle, or a missing service, was used.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// What an await throws when its task was cancelled or ended with its owner. Left uncaught, it ends the awaiting task
/// in turn, and is not logged.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled.") {}
};

[[noreturn]] void ThrowMissing(std::string_view typeName);

/// The object behind a pointer that must not be null; throws `MissingObjectError` where a dereference would crash.
template <class T>
T& Require(const std::shared_ptr<T>& pointer) {
    if (!pointer) {
        ThrowMissing(TypeName<T>());
    }
    return *pointer;
}

std::string ErrorMessage(const std::exception_ptr& error);

/// Errors that reached the engine. Safe from any thread.
namespace UnhandledErrors {

/// Logs "Unhandled error: <message>", counts it and tells the listener.
void Report(const std::exception_ptr& error);
int Count();
/// For the crash reporter. An empty listener removes the one before.
void SetListener(std::function<void(const std::string& message)> listener);

} // namespace UnhandledErrors

/// Runs one callback: an error ends it and is reported, and the caller goes on. Returns whether it ran to its end.
template <class F>
bool Guarded(F&& callback) noexcept {
    try {
        std::forward<F>(callback)();
        return true;
    } catch (...) {
        UnhandledErrors::Report(std::current_exception());
        return false;
    }
}

} // namespace kelmora
