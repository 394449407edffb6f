#pragma once

#include "engine/tasks/task.hpp"

#include <functional>
#include <stop_token>

/// Things to `co_await`. Except for `EndOfFrame` and `Until`, none ends in the frame in which it began. When its token
/// asks to stop, a wait throws `TaskCancelled` in the next frame, however long it had to go.
namespace kelmora::Wait {

Task<> NextFrame();
Task<> EndOfFrame();

/// Game time.
Task<> Seconds(double seconds, std::stop_token token = {});
Task<> RealSeconds(double seconds, std::stop_token token = {});

/// Tests `condition` now and then once a frame, for as long as `owner` lives.
Task<> Until(Lifetime owner, std::function<bool()> condition);

} // namespace kelmora::Wait
