/*
 * Holds waiting calls in two lists, one run in the timer phase and one at the end of the frame.
 * The lists own the calls and a `TimedCall` only watches its own, so a handle stops being pending
 * once its call is dropped. Cancelling merely marks a call; the next run of its list skips and
 * removes it.
 */
#include "engine/time/timed_call.hpp"

#include "engine/core/engine.hpp"

namespace kelmora {
namespace {

/// Forgives rounding, so that thirty frames of 1/60 s are half a second.
constexpr double TOLERANCE = 1e-6;

double Now(TimeKind kind) {
    return kind == TimeKind::Game ? Time::Game() : Time::Real();
}

} // namespace

struct detail::ScheduledCall {
    Lifetime Owner;
    std::function<void()> Action;
    TimeKind Kind = TimeKind::Game;
    double Due = 0;
    std::optional<double> Period;
    int64_t FirstFrame = 0;
    std::stop_token Hurry;
    bool IsFinished = false;

    bool IsOver() const { return IsFinished || Owner.HasEnded(); }
    bool IsDue() const {
        // The frame is checked first, so even a hurried call waits for the frame after the one
        // that asked for it.
        return Time::FrameCount() >= FirstFrame && (Now(Kind) + TOLERANCE >= Due || Hurry.stop_requested());
    }
};

namespace {

using CallList = std::vector<std::shared_ptr<detail::ScheduledCall>>;

class CallScheduler final : public Object {
public:
    CallScheduler() {
        Engine::Current().Schedule(FramePhase::Timers, this, [this] { Run(Timed); });
        Engine::Current().Schedule(FramePhase::EndOfFrame, this, [this] { Run(AtEndOfFrame); });
    }

    CallList Timed;
    CallList AtEndOfFrame;

private:
    static void Run(CallList& calls) {
        // The count is taken beforehand: an action may append calls, which then wait for the next
        // run. Indexing stays valid when the vector grows, as iterators would not.
        for (size_t i = 0, count = calls.size(); i < count; ++i) {
            if (!calls[i]->IsOver() && calls[i]->IsDue()) {
                Fire(*calls[i]);
            }
        }
        // A dropped action's captures may ask for another call, so they die only after the list is in order.
        const auto firstOver = std::stable_partition(calls.begin(), calls.end(), [](auto& c) { return !c->IsOver(); });
        const CallList dropped(std::make_move_iterator(firstOver), std::make_move_iterator(calls.end()));
        calls.erase(firstOver, calls.end());
    }

    static void Fire(detail::ScheduledCall& call) {
        if (call.Period) {
            call.Due += *call.Period;
            // With a period of 1 s, a call due at 5 and fired at 5.2 is next due at 6, which keeps
            // the rhythm. Fired at 7.5, it would be due in the past, so it starts afresh at 8.5.
            if (call.Due < Now(call.Kind)) {
                call.Due = Now(call.Kind) + *call.Period;
            }
        } else {
            // Set before the action runs, so that its handle no longer counts as pending inside
            // it.
            call.IsFinished = true;
        }
        const auto pinned = call.Owner.Pin();
        Guarded(call.Action);
    }
};

} // namespace

TimedCall TimedCall::After(Lifetime owner, double seconds, std::function<void()> action, TimeKind kind) {
    auto call = std::make_shared<detail::ScheduledCall>(detail::ScheduledCall{
        .Owner = std::move(owner),
        .Action = std::move(action),
        .Kind = kind,
        .Due = Now(kind) + seconds,
        .FirstFrame = Time::FrameCount() + 1,
    });
    return TimedCall(Engine::System<CallScheduler>().Timed.emplace_back(std::move(call)));
}

TimedCall TimedCall::Repeating(Lifetime owner, double firstDelay, double period, std::function<void()> action,
                               TimeKind kind) {
    TimedCall call = After(std::move(owner), firstDelay, std::move(action), kind);
    // The lock succeeds because the scheduler's list already holds the call, and no run can come
    // between.
    call._call.lock()->Period = period;
    return call;
}

TimedCall TimedCall::AtEndOfFrame(Lifetime owner, std::function<void()> action) {
    // With `Due` and `FirstFrame` left at 0 it is due at once, so the next run of its list fires
    // it.
    auto call = std::make_shared<detail::ScheduledCall>(
        detail::ScheduledCall{.Owner = std::move(owner), .Action = std::move(action)});
    return TimedCall(Engine::System<CallScheduler>().AtEndOfFrame.emplace_back(std::move(call)));
}

TimedCall& TimedCall::HurriedBy(std::stop_token token) {
    if (const auto call = _call.lock()) {
        call->Hurry = std::move(token);
    }
    return *this;
}

bool TimedCall::IsPending() const {
    const auto call = _call.lock();
    return call && !call->IsOver();
}

void TimedCall::Cancel() {
    if (const auto call = _call.lock()) {
        call->IsFinished = true;
    }
}

} // namespace kelmora
