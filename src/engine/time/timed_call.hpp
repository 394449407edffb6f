#pragma once

#include "engine/core/object.hpp"

#include <functional>
#include <stop_token>

namespace kelmora {

namespace detail {
struct ScheduledCall;
}

enum class TimeKind { Game, Real };

/// A handle to a call that waits for its time. The call ends with its owner; dropping the handle does not cancel it.
/// It never runs in the frame in which it was asked for.
class TimedCall {
public:
    TimedCall() = default;

    static TimedCall After(Lifetime owner, double seconds, std::function<void()> action,
                           TimeKind kind = TimeKind::Game);
    /// Runs at most once a frame; calls that a long frame missed are not made up for.
    static TimedCall Repeating(Lifetime owner, double firstDelay, double period, std::function<void()> action,
                               TimeKind kind = TimeKind::Game);
    /// Late in this frame, after layout and before destruction.
    static TimedCall AtEndOfFrame(Lifetime owner, std::function<void()> action);

    /// Makes the call at its next chance, ahead of its time, once `token` asks to stop.
    TimedCall& HurriedBy(std::stop_token token);

    bool IsPending() const;
    void Cancel();

private:
    explicit TimedCall(std::weak_ptr<detail::ScheduledCall> call) : _call(std::move(call)) {}

    std::weak_ptr<detail::ScheduledCall> _call;
};

} // namespace kelmora
