/*
 * Turns timed calls into tasks: the callback holds a copy of a completion source, which keeps the
 * task from being cancelled until the call comes. Until builds on NextFrame and polls its
 * condition in a loop.
 */
#include "engine/tasks/wait.hpp"

#include "engine/time/timed_call.hpp"

namespace kelmora::Wait {
namespace {

Task<> For(double seconds, TimeKind kind, const std::stop_token& token) {
    const CompletionSource<> source;
    // A stop request only hurries the call, so the token is asked here which of the two ended the
    // wait.
    const auto finish = [source, token] { token.stop_requested() ? source.SetCancelled() : source.SetResult(); };
    TimedCall::After({}, seconds, finish, kind).HurriedBy(token);
    return source.GetTask();
}

} // namespace

Task<> NextFrame() {
    return For(0, TimeKind::Game, {});
}

Task<> EndOfFrame() {
    const CompletionSource<> source;
    TimedCall::AtEndOfFrame({}, [source] { source.SetResult(); });
    return source.GetTask();
}

Task<> Seconds(double seconds, std::stop_token token) {
    return For(seconds, TimeKind::Game, token);
}

Task<> RealSeconds(double seconds, std::stop_token token) {
    return For(seconds, TimeKind::Real, token);
}

Task<> Until(Lifetime owner, std::function<bool()> condition) {
    // The owner is checked before each test, since the condition may use it.
    while (!owner.HasEnded()) {
        if (condition()) {
            co_return;
        }
        co_await NextFrame();
    }
    throw TaskCancelled();
}

} // namespace kelmora::Wait
