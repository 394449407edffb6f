#pragma once

#include "engine/tween/sequence.hpp"

namespace kelmora::MoveTweens {

/// Flies a UI item to a world position, where it pops and vanishes. Its scale and opacity are reset at once, and it is
/// given a canvas group if it has none. The sequence ends with the item.
Sequence MoveToTargetWithJumpPunchAndFade(const Ref<Node>& item, Vec3 target, float duration);

} // namespace kelmora::MoveTweens
