#pragma once

#include "engine/tween/tween.hpp"

/// Waits that are tweens: give one a completion, await it, or put it into a sequence. Each ends with its owner, so its
/// completion may capture that owner; `{}` is no owner. None completes inside the call.
namespace kelmora::Delay {

/// In game time.
inline Tween For(Lifetime owner, float duration) {
    return Tween::Delay(std::move(owner), duration);
}

/// Until the next tween update, even while game time stands still.
inline Tween UntilEndOfFrame(Lifetime owner) {
    return Tween::Delay(std::move(owner), 0).Unscaled();
}

} // namespace kelmora::Delay
