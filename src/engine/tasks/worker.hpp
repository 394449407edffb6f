#pragma once

#include "engine/core/engine.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

/// Runs slow jobs off the main thread, on a small pool.
class Worker final : public Object {
public:
    Worker();
    ~Worker() override;

    /// Gives the job's result, or its error, back on the main thread. The job must own what it touches; what it
    /// captured is destroyed on the main thread. Jobs may run side by side.
    template <class Job, class Result = std::invoke_result_t<Job&>>
    static Task<Result> Run(Job job) {
        const CompletionSource<Result> source;
        const auto value = std::make_shared<decltype(detail::TaskState<Result>::Value)>();
        auto work = [job = std::move(job), value]() mutable {
            if constexpr (std::is_void_v<Result>) {
                job();
                value->emplace();
            } else {
                value->emplace(job());
            }
        };
        auto deliver = [source, value](std::exception_ptr error) {
            error ? source.SetError(std::move(error)) : source.SetResult(std::move(**value));
        };
        Engine::System<Worker>().Enqueue(std::move(work), std::move(deliver));
        return source.GetTask();
    }

    /// Finishes the queued jobs, since one may be a save, and ends the threads.
    void Join();

private:
    struct Pool;

    void Enqueue(std::function<void()> work, std::function<void(std::exception_ptr)> deliver);

    std::unique_ptr<Pool> _pool;
};

} // namespace kelmora
