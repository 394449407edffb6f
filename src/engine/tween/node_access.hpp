#pragma once

#include "engine/tween/tween_types.hpp"

/// A node's values as tweens and clips read and write them. None may be used once the node is gone.
namespace kelmora::NodeAccess {

enum Axis { X, Y, Z };

ValueAccess Position(const TweenTarget& target);
ValueAccess LocalPosition(const TweenTarget& target);
/// Angles are read in -180..180.
ValueAccess Euler(const TweenTarget& target);
ValueAccess LocalEuler(const TweenTarget& target);
ValueAccess LocalScale(const TweenTarget& target);

// These throw for a node without a rectangle.
ValueAccess AnchoredPosition(const TweenTarget& target);
ValueAccess SizeDelta(const TweenTarget& target);
ValueAccess AnchorMin(const TweenTarget& target);
ValueAccess AnchorMax(const TweenTarget& target);
ValueAccess Pivot(const TweenTarget& target);

/// One component of a vector, as a number.
ValueAccess Along(Axis axis, ValueAccess whole);

} // namespace kelmora::NodeAccess
