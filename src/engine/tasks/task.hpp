#pragma once

#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"

#include <coroutine>
#include <list>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace kelmora {

template <class T = void>
class Task;

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace detail {

/// What all tasks share: the outcome, those who wait for it, and the coroutine behind it, if there is one.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    /// Reports a failure that nobody looked at.
    ~TaskCore();

    TaskStatus Status() const { return _status; }
    void ThrowUnlessSucceeded();

    void Begin(std::coroutine_handle<> frame, const Object* owner);
    /// Parks this coroutine until `awaited` is done. False when it can go straight on.
    bool Await(TaskCore& awaited);
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Settles the task and resumes its waiters, inside this call.
    void Finish();
    /// Cancels the task. Its waiters learn of it at the start of the next frame, never inside a destructor.
    void Stop();
    static void StopAll();

private:
    void Resume();
    void DestroyFrame();

    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::vector<std::weak_ptr<TaskCore>> _waiters;
    std::coroutine_handle<> _frame;
    std::list<TaskCore*>::iterator _placeAmongLive;
    std::shared_ptr<Object> _sharedOwner;
    bool _isExecuting = false;
    bool _isStopRequested = false;
    bool _wasObserved = false;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            const auto state = frame.promise().State;
            state->Finish();
        }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { State->SetError(std::current_exception()); }

    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase<void> {
    void return_void() {}
};

template <class T, bool IsMember>
struct Promise : ReturningPromise<T> {
    Promise() = default;

    template <class... Args>
        requires IsMember
    explicit Promise(const Object& self, const Args&...) : Owner(&self) {}

    Task<T> get_return_object() {
        this->State->Begin(std::coroutine_handle<Promise>::from_promise(*this), Owner);
        return Task<T>(this->State);
    }

    const Object* Owner = nullptr;
};

template <class... Args>
inline constexpr bool ARE_OWNED = ((!std::is_reference_v<Args> && !std::is_same_v<Args, std::string_view>) && ...);

template <class T, class... Args>
struct PromiseFor {
    static_assert(ARE_OWNED<Args...>, "A coroutine takes its parameters by value, and no string_view.");
    using Type = Promise<T, false>;
};

template <class T, class Self, class... Args>
struct PromiseFor<T, Self&, Args...> {
    static_assert(std::is_convertible_v<Self*, const Object*>,
                  "A member coroutine needs a class derived from Object; a lambda is never a coroutine; "
                  "and no parameter is a reference.");
    static_assert(ARE_OWNED<Args...>, "A coroutine takes its parameters by value, and no string_view.");
    using Type = Promise<T, true>;
};

} // namespace detail

/// The result of a coroutine or of a `CompletionSource`. Main thread only.
///
/// A coroutine starts at once, runs to its first real wait, and goes on when its task is dropped. Copies share one
/// result, which any number may await. A member coroutine is tied to its object: it keeps a shared object alive, and
/// ends with any other (a component, say) without resuming. An error that nobody awaited is reported as unhandled when
/// the last copy goes. A default-made task stands for no work at all and tests false.
template <class T>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Task&) const = default;

    TaskStatus Status() const { return Require(_state).Status(); }
    bool IsRunning() const { return _state && Status() == TaskStatus::Running; }
    bool IsDone() const { return _state && Status() != TaskStatus::Running; }

    /// The value of a task that is done. Throws its error, or `TaskCancelled`.
    T Result() const {
        Require(_state).ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                return *_state->Value;
            } else {
                return std::move(*_state->Value);
            }
        }
    }

    /// Ends the coroutine where it waits, or at its next wait when it is executing. What it awaited goes on.
    void Stop() const {
        if (const auto state = _state) {
            state->Stop();
        }
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
    bool await_ready() const noexcept { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
        const auto waiter = frame.promise().State;
        return waiter->Await(Require(Awaited._state));
    }

    T await_resume() const { return Awaited.Result(); }

    Task Awaited;
};

/// Makes a task that a callback completes. Copies share it; when the last one goes unused, the task is cancelled.
/// Only the first outcome counts, and it resumes the waiters inside the call. Main thread only.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_shared->State); }
    bool IsDone() const { return _shared->State->Status() != TaskStatus::Running; }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (const auto state = _shared->State; !IsDone()) {
            state->Value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }

    void SetError(std::exception_ptr error) const {
        if (const auto state = _shared->State; !IsDone()) {
            state->SetError(std::move(error));
            state->Finish();
        }
    }

    void SetCancelled() const { SetError(std::make_exception_ptr(TaskCancelled())); }

private:
    struct Shared {
        ~Shared() { State->Stop(); }
        std::shared_ptr<detail::TaskState<T>> State = std::make_shared<detail::TaskState<T>>();
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

} // namespace kelmora

template <class T, class... Args>
struct std::coroutine_traits<kelmora::Task<T>, Args...> {
    using promise_type = typename kelmora::detail::PromiseFor<T, Args...>::Type;
};

namespace kelmora {

/// Waits for every task, also after one has failed, and then throws the first error, if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same, giving the results in order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr firstError;
    for (const Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    co_return results;
}

} // namespace kelmora
