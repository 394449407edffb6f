#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

/// Lets a limited number of coroutines into a section at a time, in the order in which they asked. Main thread only.
///
///     const auto permit = co_await _saving.Acquire();
class AsyncSemaphore {
    struct State;

public:
    /// Gives its place back when it is destroyed, however the holder ends. The next in line enters in the next frame.
    class Permit {
    public:
        explicit Permit(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Permit(Permit&&) = default;
        ~Permit();

    private:
        std::shared_ptr<State> _state;
    };

    explicit AsyncSemaphore(int places = 1);

    /// Done at once while a place is free.
    Task<Permit> Acquire();
    /// Whether nobody holds a place or waits for one.
    bool IsIdle() const;

private:
    std::shared_ptr<State> _state;
};

} // namespace kelmora
